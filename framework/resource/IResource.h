#pragma once
// A loaded asset as the game sees it: read it typed, or copy it into the scene.
#include <string>

#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/assets/Asset.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ResourceFramework {

class IResource : public engine::Object {
 public:
  virtual const std::string& url() const = 0;
  // The asset as stored (forcing an asynchronous load to finish).
  virtual engine::Asset* GetAsset() = 0;
  // The asset as T, or null when it is of another type. Asking for a sprite where a picture
  // was loaded as a texture reloads it as a sprite.
  template <class T>
  T* GetAsset() {
    return dynamic_cast<T*>(GetAssetAs(engine::AssetTypeOf<T>()));
  }

  // Copies of an object template; null for any other asset. With autoUnload the copy gives
  // this resource back when it is destroyed.
  virtual engine::GameObject* Instantiate() = 0;
  virtual engine::GameObject* Instantiate(bool autoUnload) = 0;
  virtual engine::GameObject* Instantiate(engine::Vector3 position, float rotationZ) = 0;
  virtual engine::GameObject* Instantiate(engine::Vector3 position, float rotationZ, bool autoUnload) = 0;
  virtual engine::GameObject* Instantiate(engine::Transform* parent, bool instantiateInWorldSpace) = 0;
  virtual engine::GameObject* Instantiate(engine::Transform* parent, bool instantiateInWorldSpace, bool autoUnload) = 0;

 protected:
  virtual engine::Asset* GetAssetAs(engine::AssetType type) = 0;
};

// Run once when a resource finishes loading.
using ResourceCallback = engine::Delegate<IResource*>;

}  // namespace ResourceFramework
