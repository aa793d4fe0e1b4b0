#pragma once
// The game's asset-loading facade: assets by project path, read typed or copied into the
// scene. It loads synchronously and never gives anything back.
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/resource/ResourceManager.h"

namespace ResourceFramework {

class Loader {
 public:
  static inline std::string bundlePathBuilder;
  static inline int bundleRootLength = 0;
  static inline bool resourcesInited = false;

  // The asset at `path` as T, or null when it is not in the bundle table (nothing is
  // loaded then) or is of another type. The first call sets the resource manager up.
  template <class T>
  static T* LoadAsset(const std::string& path) {
    IResource* resource = LoadResource(path);
    return resource ? resource->GetAsset<T>() : nullptr;
  }
  // A copy of the layout at `path` under `parent`, keeping its local placement. Raises
  // when the path yields no layout.
  static engine::GameObject* Instantiate(const std::string& path, engine::Transform* parent);

  // Sets the resource manager up over the bundle folder of the streaming assets.
  static void InitResources();
  // The file of a bundle: the bundle root followed by the name.
  static std::string GetBundlePath(const std::string& name);
  // Forgets the set-up (the next load sets up again); tests start each case afresh.
  static void Reset();

 private:
  static IResource* LoadResource(const std::string& path);
};

}  // namespace ResourceFramework
