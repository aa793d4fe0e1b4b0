#pragma once
// Put on a copy made with autoUnload: gives its resource back when the copy is destroyed.
#include "engine/Component.h"
#include "framework/resource/IResource.h"

namespace ResourceFramework {

class AutoUnload final : public engine::Component {
 public:
  engine::Handle<IResource> resource;

 protected:
  void OnDestroy() override;
};

}  // namespace ResourceFramework
