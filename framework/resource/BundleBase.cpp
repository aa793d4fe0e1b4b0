#include "framework/resource/BundleBase.h"

#include "framework/resource/Errors.h"

namespace ResourceFramework {

void BundleBase::ReduceReference() {
  --reference;
  if (reference < 0) throw ResourceError(FormatMessage("{0}.{1}() less than 0,{2}:{3}.", {TypeName(), "ReduceReference", "url", url}));
}

const std::string& BundleBase::openError() const {
  static const std::string none;
  return none;
}

}  // namespace ResourceFramework
