/*
 * Shows a copy of the burger that was made and lets the player feed it to the streamer. OnStartEat
 * arms the drag; the drag handlers move the burger, and its trigger contacts open the mouth or
 * take a bite. Bite counts those contacts and, at the last one, destroys the burger and reports
 * its desk index.
 */
#include "game/making/HamShowItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/Mask.h"
#include "game/making/DeskEating.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"

void HamShowItem::Start() {
  engine::GameObject* made = GameMainManager::Instance().createHamNode.Get();
  auto* holder = icon.Get();
  if (!made || !holder) return;
  // A copy is hung under the icon, which lets the icon's mask cut the bites out of it while the
  // made burger stays untouched.
  engine::GameObject* copy = engine::Instantiate(*made, holder->gameObject(), false);
  copy->SetActive(true);
  copy->transform()->SetLocalPosition({0, kCopyY, 0});
}

void HamShowItem::OnStartEat() {
  // OnEndDrag returns the burger here, so it must already stand in its place when it is armed.
  startPos = transform()->localPosition();
  canEat = true;
  if (auto* box = circleBox.Get()) box->SetEnabled(true);
}

void HamShowItem::OnBeginDrag(engine::PointerEventData& /*e*/) {
  if (!canEat) return;
  gameObject()->SetAsLastSibling();
  DeskEating::DragEvent(DeskEating::kDragStarted);
}

void HamShowItem::OnDrag(engine::PointerEventData& e) {
  if (canEat) DeskEating::FollowPointer(transform(), e.position, kDragLift);
}

void HamShowItem::OnEndDrag(engine::PointerEventData& /*e*/) {
  if (!canEat) return;
  transform()->SetLocalPosition(startPos);
  DeskEating::BackToIdle();
  DeskEating::DragEvent(DeskEating::kLetGo);
}

void HamShowItem::OnTriggerEnter2D(engine::Collider2D& other) {
  if (DeskEating::IsNearMouth(other)) {
    DeskEating::OpenMouth();
  } else if (DeskEating::IsMouth(other)) {
    DeskEating::Vibrate();
    SendGameEvent<GameEvent::OnPlayerPlayEat>(DeskEating::kBurgerBite);
    Bite();
  }
}

void HamShowItem::Bite() {
  // The count before this bite picks the stage: 0 turns the mask on, 1 swaps its shape, and 2 ends
  // the burger.
  const int before = biteCount++;
  if (before == 0) {
    // The icon's picture is the burger with one bite gone; as a mask it cuts the bite out.
    if (auto* shape = icon.Get()) {
      shape->SetEnabled(true);
      if (auto* mask = shape->GetComponent<engine::Mask>()) mask->SetEnabled(true);
    }
  } else if (before == 1) {
    SceneLookup::ReplacePicture(icon.Get(), kSecondBite);
  } else {
    // Cleared so that the rest of the gesture neither moves the burger nor reports it as let go.
    canEat = false;
    engine::Destroy(gameObject());
    SendGameEvent<GameEvent::OnHamEatEnd>(index);
    DeskEating::DragEvent(DeskEating::kEaten);
  }
}

void HamShowItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<HamShowItem>("HamShowItem")
      .Field("icon", &HamShowItem::icon)
      .Field("circleBox", &HamShowItem::circleBox)
      .Field("index", &HamShowItem::index)
      .Field("canEat", &HamShowItem::canEat)
      .Field("biteCount", &HamShowItem::biteCount);
}
