/*
 * Keeps the state of one skewer, from stacking through coating to eating, and relies on the order
 * of its children: child 0 is the top-end marker and the fruits follow from 1. CheckFull sets
 * uncoatedCount, which AddSuger counts down, and each of the two reports its end with an event.
 * AddAllRigidBody then sets canEat, which opens the drag handlers and the eaten-up test in Update.
 */
#include "game/making/CreateTangHuItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/EventCenter.h"
#include "framework/audio/AudioManager.h"
#include "game/making/DeskEating.h"
#include "game/making/TangHuLuItem.h"
#include "game/progression/GameEvent.h"

void CreateTangHuItem::Awake() {
  KorvoSDK::EventCenter::AddListener(GameEvent::OnCheckTHLFull, this, &CreateTangHuItem::CheckFull);
}

void CreateTangHuItem::OnDestroy() {
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnCheckTHLFull, this, &CreateTangHuItem::CheckFull);
}

std::vector<TangHuLuItem*> CreateTangHuItem::Fruits() const {
  std::vector<TangHuLuItem*> fruits;
  const auto& children = gameObject()->children();
  // Starts at 1 to pass over the marker. A destroyed fruit can still be among the children, so it
  // is left out here.
  for (std::size_t i = 1; i < children.size(); ++i)
    if (auto* fruit = children[i]->GetComponent<TangHuLuItem>(); fruit && !children[i]->IsDestroyed())
      fruits.push_back(fruit);
  return fruits;
}

void CreateTangHuItem::CheckFull() {
  if (isFull) return;
  auto* top = calPos.Get();
  if (!top) return;
  const engine::Vector3 p = top->position();
  // Only a fruit at rest counts: one still falling past the top end does not fill it.
  for (TangHuLuItem* fruit : Fruits()) {
    auto* circle = fruit->GetComponent<engine::CircleCollider2D>();
    if (fruit->HasSettled() && circle && circle->OverlapPoint({p.x, p.y})) {
      engine::Log::Info("点在碰撞盒内");
      isFull = true;
      // The marker is not counted: 4 children mean 3 fruits. Set before the event, so listeners
      // find the count ready.
      uncoatedCount = gameObject()->ChildCount() - 1;
      SendGameEvent<GameEvent::OnTHLStepOneEnd>();
      return;
    }
  }
  engine::Log::Info("点不在碰撞盒内");
}

void CreateTangHuItem::AddSuger() {
  // Stops further calls once all are coated, so the completion event goes out once.
  if (uncoatedCount <= 0) return;
  // The count doubles as child index: with 3 fruits it takes children 3, 2 and 1, and the event
  // follows when it reaches 0.
  engine::GameObject* fruit =
      uncoatedCount < gameObject()->ChildCount() ? gameObject()->GetChild(uncoatedCount) : nullptr;
  if (auto* item = fruit ? fruit->GetComponent<TangHuLuItem>() : nullptr) item->ShowSuger();
  --uncoatedCount;
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::putong);
  if (uncoatedCount == 0) SendGameEvent<GameEvent::OnCreateTHLComplete>();
}

void CreateTangHuItem::CloseAllRigidBody() {
  const auto& children = gameObject()->children();
  // Destroys only the body component; the fruit itself stays on the stick.
  for (std::size_t i = 1; i < children.size(); ++i)
    if (auto* body = children[i]->GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
}

void CreateTangHuItem::AddAllRigidBody() {
  transform()->SetLocalScale({kDeskScale, kDeskScale, 1});
  transform()->SetLocalEulerZ(kDeskTilt);
  const auto& children = gameObject()->children();
  for (std::size_t i = 1; i < children.size(); ++i) {
    engine::GameObject* fruit = children[i].get();
    auto* body = fruit->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not pulled down by gravity, so the fruits keep their places on the stick
    // while it is dragged.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    fruit->SetLayer(DeskEating::kSkewerFruitLayer);
    if (auto* item = fruit->GetComponent<TangHuLuItem>()) item->body = body;
  }
  // The place OnEndDrag returns to, so the skewer has to be at its desk position before this call.
  startPos = transform()->localPosition();
  canEat = true;
}

void CreateTangHuItem::OnBeginDrag(engine::PointerEventData& /*e*/) {
  if (!canEat) return;
  gameObject()->SetAsLastSibling();
  DeskEating::DragEvent(DeskEating::kDragStarted);
}

void CreateTangHuItem::OnDrag(engine::PointerEventData& e) {
  if (canEat) DeskEating::FollowPointer(transform(), e.position, kDragLift);
}

void CreateTangHuItem::OnEndDrag(engine::PointerEventData& /*e*/) {
  if (!canEat) return;
  transform()->SetLocalPosition(startPos);
  DeskEating::BackToIdle();
  DeskEating::DragEvent(DeskEating::kLetGo);
}

// The canEat test matters as much as the count: in the workshop an empty stick also has just one
// child and must not be destroyed.
void CreateTangHuItem::Update() {
  // Every fruit eaten: only the top-end marker is left.
  if (!canEat || gameObject()->ChildCount() != 1) return;
  // Cleared first, so the slot is reported once even if Update runs again before the object is
  // gone.
  canEat = false;
  engine::Destroy(gameObject());
  SendGameEvent<GameEvent::OnHamEatEnd>(index);
}

void CreateTangHuItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<CreateTangHuItem>("CreateTangHuItem")
      .Field("calPos", &CreateTangHuItem::calPos)
      .Field("index", &CreateTangHuItem::index)
      .Field("uncoatedCount", &CreateTangHuItem::uncoatedCount)
      .Field("canEat", &CreateTangHuItem::canEat)
      .Field("startPos", &CreateTangHuItem::startPos)
      .Field("isFull", &CreateTangHuItem::isFull);
}
