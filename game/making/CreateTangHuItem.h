#pragma once
// The candied-fruit skewer: a stick whose first child marks its top end, the fruits
// stacked on it after that. In the workshop the fruits fall onto it until the one that
// comes to rest covers the top end (the skewer is full, once), then they are coated one by
// one while it is stirred in the syrup. On the desk it is dragged to the streamer's mouth,
// which bites the fruits off; when the last one is gone the skewer reports its desk slot.
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "game/progression/DeskFood.h"

class TangHuLuItem;

class CreateTangHuItem : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public DeskFood {
 public:
  static constexpr float kDeskScale = 0.45f;
  static constexpr float kDeskTilt = -20;
  static constexpr float kDragLift = 200;

  engine::Handle<engine::Transform> calPos;
  int index = 0;
  int uncoatedCount = 0;
  bool canEat = false;
  engine::Vector3 startPos{};
  // Full once: no later fruit coming to rest asks again.
  bool isFull = false;

  // Coats the next fruit from the top down; the last one finishes the coating.
  void AddSuger();
  // The fruits go into the pot without their bodies.
  void CloseAllRigidBody();
  // Served on the desk: smaller, tilted, every fruit a kinematic body on the fruit layer,
  // ready to be dragged.
  void AddAllRigidBody();
  // A fruit came to rest: full when one at rest covers the stick's top end.
  void CheckFull();
  // The fruits on the stick, bottom first.
  std::vector<TangHuLuItem*> Fruits() const;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  void SetDeskIndex(int deskIndex) override { index = deskIndex; }
  void StartOnDesk() override { AddAllRigidBody(); }
  void ShowAsPicture() override { canEat = false; }

  static void RegisterComponent();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
};
