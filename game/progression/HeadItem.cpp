/*
 * Gives a viewer avatar a random face when it starts and, on OnHide, fades its canvas group to
 * zero before destroying the object.
 */
#include "game/progression/HeadItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/tween/WidgetTweens.h"
#include "game/progression/ViewerFaces.h"

namespace {
constexpr float kFadeTime = 0.5f;
}

void HeadItem::Start() {
  if (auto* image = icon.Get()) {
    // Drawn once, so both sprite slots hold the same face.
    engine::Sprite* face = ViewerFaces::Random();
    image->sprite = face;
    image->overrideSprite = face;
  }
}

void HeadItem::OnHide() {
  if (hiding) return;
  // Set before the fade starts, so a repeated call adds no second tween.
  hiding = true;
  engine::CanvasGroup* fading = group.Get();
  // Without a group there is nothing to fade, so the avatar goes at once.
  if (!fading) {
    engine::Destroy(gameObject());
    return;
  }
  engine::DOFade(fading, 0.0f, kFadeTime)->OnComplete(engine::Action::Lambda(this, [this] {
    engine::Destroy(gameObject());
  }));
}

void HeadItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<HeadItem>("HeadItem")
      .Field("icon", &HeadItem::icon)
      .Field("group", &HeadItem::group);
}
