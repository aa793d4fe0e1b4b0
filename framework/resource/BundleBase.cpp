/*
 * Counts the references of a holder and decides whether it and its dependencies are ready.
 */
#include "framework/resource/BundleBase.h"

#include <algorithm>

#include "framework/resource/Errors.h"

namespace ResourceFramework {

void BundleBase::ReduceReference() {
  --reference;
  if (reference < 0)
    throw ResourceError(FormatMessage("{0}.{1}() less than 0,{2}:{3}.", {TypeName(), "ReduceReference", "url", url}));
}

// The list holds the path of holders now being asked. If A and B need each other and both files
// are opened, A asks B, B finds A on the path, and both are ready. A null dependency counts as not
// ready.
bool BundleBase::ReadyWithin(std::vector<const BundleBase*>& asking) const {
  if (done) return true;
  if (!Opened()) return false;
  if (std::find(asking.begin(), asking.end(), this) != asking.end()) return true;
  asking.push_back(this);
  bool ready = std::all_of(dependencies.begin(), dependencies.end(), [&](const engine::Handle<BundleBase>& dependency) {
    return dependency && dependency->ReadyWithin(asking);
  });
  asking.pop_back();
  return ready;
}

const std::string& BundleBase::openError() const {
  static const std::string none;
  return none;
}

}  // namespace ResourceFramework
