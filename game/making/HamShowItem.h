#pragma once
// The burger that was made, standing on the streamer's desk: dragged whole to the mouth it
// is eaten in three bites (each a new entry into the mouth), the bitten shape showing
// through its mask. Placed only to be shown (the completion screen, the settlement photo)
// it is never armed and ignores drags.
#include "engine/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/progression/DeskFood.h"

class HamShowItem : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::ITriggerHandler2D,
                    public DeskFood {
 public:
  static constexpr const char* kSecondBite = "Assets/Quobel/UI/Game/hamEat2.png";
  static constexpr float kCopyY = -192;
  static constexpr float kDragLift = 200;

  engine::Handle<engine::Image> icon;
  engine::Handle<engine::CircleCollider2D> circleBox;
  int index = 0;
  engine::Vector3 startPos{};
  bool canEat = false;
  int biteCount = 0;

  // Armed on the desk: it may be dragged and bitten.
  void OnStartEat();

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void SetDeskIndex(int deskIndex) override { index = deskIndex; }
  void StartOnDesk() override { OnStartEat(); }
  void ShowAsPicture() override {}

  static void RegisterComponent();

 protected:
  void Start() override;

 private:
  void Bite();
};
