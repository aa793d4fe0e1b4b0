/*
 * Carries a fruit from the drop to the mouth, with the body type as its main state: dynamic while
 * falling, kinematic once at rest. StartDrop begins the fall, Update ends it and announces it, and
 * the trigger handler removes the fruit when it is eaten.
 */
#include "game/making/TangHuLuItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/making/CreateTangHuItem.h"
#include "game/making/DeskEating.h"
#include "game/progression/GameEvent.h"

void TangHuLuItem::StartDrop() {
  // A fruit not yet dropped may also have a body that is not dynamic; this flag lets HasSettled
  // tell it from one that has landed.
  dropped_ = true;
  if (auto* b = body.Get()) b->SetBodyType(engine::RigidbodyType2D::Dynamic);
  if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(true);
}

void TangHuLuItem::ShowSuger() {
  if (auto* plain = gameObject()->Find("icon1")) plain->SetActive(false);
  if (auto* candied = gameObject()->Find("icon2")) candied->SetActive(true);
}

bool TangHuLuItem::IsFalling() const {
  auto* b = body.Get();
  return b && b->isActiveAndEnabled() && b->bodyType() == engine::RigidbodyType2D::Dynamic;
}

bool TangHuLuItem::HasSettled() const {
  auto* b = body.Get();
  return dropped_ && b && b->bodyType() != engine::RigidbodyType2D::Dynamic;
}

void TangHuLuItem::Update() {
  if (!IsFalling()) return;
  // Time runs down only while falling. A fruit just let go has hardly any speed yet, and without
  // the delay it would count as at rest in mid-air.
  settleDelay -= engine::Time::deltaTime();
  engine::Vector2 v = body->velocity();
  // Comparing squares avoids a root: 0.01 stands for a speed of 0.1. A velocity of (0.06, 0.06)
  // gives 0.0072 and rests, (0.1, 0.05) gives 0.0125 and does not.
  if (v.x * v.x + v.y * v.y < kRestSpeedSquared && settleDelay < 0) {
    // Set before the event goes out, so whoever handles it already finds HasSettled true. It also
    // ends the fall, so later frames do not send the event again.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    SendGameEvent<GameEvent::OnCheckTHLFull>();
  }
}

void TangHuLuItem::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!DeskEating::IsMouth(other)) return;
  // Only a skewer served on the desk feeds the streamer.
  auto* skewer = gameObject()->parent() ? gameObject()->parent()->GetComponent<CreateTangHuItem>() : nullptr;
  // The skewer must be the fruit's direct parent; with any other parent the mouth has no effect.
  if (!skewer || !skewer->canEat) return;
  DeskEating::Vibrate();
  SendGameEvent<GameEvent::OnPlayerPlayEat>(DeskEating::kSkewerFruit);
  engine::Destroy(gameObject());
}

void TangHuLuItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<TangHuLuItem>("TangHuLuItem")
      .Field("body", &TangHuLuItem::body)
      .Field("settleDelay", &TangHuLuItem::settleDelay)
      .Field("dropped", &TangHuLuItem::dropped_);
}
