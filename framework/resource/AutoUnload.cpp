#include "framework/resource/AutoUnload.h"

#include "engine/ComponentRegistry.h"
#include "framework/resource/ResourceManager.h"

namespace ResourceFramework {

namespace {
// Registered without fields: a copy of a copied object must not give the resource back twice.
const bool kRegistered = [] {
  engine::ComponentRegistry::Instance().Register<AutoUnload>("AutoUnload");
  return true;
}();
}  // namespace

void AutoUnload::OnDestroy() {
  if (IResource* r = resource.Get()) ResourceManager::instance.Unload(r);
  resource.Reset();
}

}  // namespace ResourceFramework
