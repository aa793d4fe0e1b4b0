/*
 * Runs a transition in three steps, each set off by the animation. Init has to come first, since
 * it stores the callback and the picture that the later steps use; the open step runs the
 * callback, the close step hides the picture, and the last step destroys the object.
 */
#include "game/progression/JumpPanel.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/tween/TransformTweens.h"

void JumpPanel::Init(engine::Action callback) {
  onOpened = std::move(callback);
  int index = engine::Random::Range(1, 4);
  // Range leaves out its upper bound, so index is 1, 2 or 3. A missing picture leaves showImg
  // null, and the animation steps then skip it.
  engine::GameObject* picture = gameObject()->Find("img" + std::to_string(index));
  showImg = picture ? picture->transform() : nullptr;
}

void JumpPanel::OnOpenAnimEnd() {
  if (auto* mask = icon.Get()) mask->showMaskGraphic = true;
  if (auto* picture = showImg.Get()) engine::DOScale(picture, 1.0f, 0.2f);
  if (onOpened.IsSet()) onOpened();
}

void JumpPanel::OnCloseAnimStart() {
  if (auto* mask = icon.Get()) mask->showMaskGraphic = false;
  if (auto* picture = showImg.Get()) picture->SetLocalScale({0, 0, 0});
  if (auto* anim = panelAnim.Get()) anim->Play(kCloseState);
}

void JumpPanel::OnCloseAnim() { engine::Destroy(gameObject()); }

void JumpPanel::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<JumpPanel>("JumpPanel")
      .Field("icon", &JumpPanel::icon)
      .Field("panelAnim", &JumpPanel::panelAnim)
      .Field("showImg", &JumpPanel::showImg);
  auto& events = engine::AnimationEventHandlers::Instance();
  events.Register("OnOpenAnimEnd", &JumpPanel::OnOpenAnimEnd);
  events.Register("OnCloseAnimStart", &JumpPanel::OnCloseAnimStart);
  events.Register("OnCloseAnim", &JumpPanel::OnCloseAnim);
}
