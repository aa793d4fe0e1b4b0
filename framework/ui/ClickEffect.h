#pragma once
// A tap effect: a particle effect that jumps to the pointer and restarts on every press.
// Nothing in the game switches it on.
#include <memory>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace KorvoSDK {

class ClickEffect : public std::enable_shared_from_this<ClickEffect> {
 public:
  static constexpr const char* kEffectPath = "Assets/Quobel/Prefabs/Effect/ClickEffect.prefab";
  static constexpr const char* kEffectLayerPath = "CanvasRoot/CanvasEffect";
  // Where the effect waits before the first press.
  static constexpr engine::Vector3 kOffScreen{-10000, -10000, 0};

  engine::Handle<engine::GameObject> effect;

  static ClickEffect& Instance();
  void Init();
  // Drops the singleton and stops listening to presses.
  void OnRelease();
  void SetActive(bool show);

 private:
  void OnMouseClickDown();
};

}  // namespace KorvoSDK
