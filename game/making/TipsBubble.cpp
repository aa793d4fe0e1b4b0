/*
 * Takes the bubble's offset from the prompt once in Start, then copies the prompt's scale,
 * position plus that offset, and alpha in each LateUpdate, so it needs no animation of its own.
 */
#include "game/making/TipsBubble.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

void TipsBubble::Start() {
  if (auto* text = tips.Get()) offset_ = transform()->localPosition() - text->transform()->localPosition();
}

void TipsBubble::LateUpdate() {
  auto* text = tips.Get();
  // Without a prompt the bubble keeps its last look.
  if (!text) return;
  transform()->SetLocalScale(text->transform()->localScale());
  transform()->SetLocalPosition(text->transform()->localPosition() + offset_);
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = text->color.a;
}

void TipsBubble::RegisterComponent() {
  engine::ComponentRegistry::Instance().Register<TipsBubble>("TipsBubble").Field("tips", &TipsBubble::tips);
}
