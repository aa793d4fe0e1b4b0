#pragma once
// The pizza that was made, on its board on the streamer's desk. A press tears a slice off
// (the plate's mask shows what is left); the slice follows the finger and is eaten when it
// meets the mouth, or goes back on the plate when let go elsewhere. The fourth slice eaten
// finishes the pizza. In the settlement photo it is only a picture.
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/progression/DeskFood.h"

class PizzaShowItem : public engine::Component, public engine::IPointerDownHandler, public DeskFood {
 public:
  static constexpr const char* kSliceTemplate = "Assets/Quobel/Prefabs/Game/PizzaDragItem.prefab";
  static constexpr float kDragLift = 100;
  // sliceStage: 1 whole, then one more per slice taken; at kAllTaken the plate is empty.
  static constexpr int kAllTaken = 5;

  engine::Handle<engine::Image> mask;
  engine::Handle<engine::GameObject> hengxian;
  engine::Handle<engine::GameObject> dragSlice;
  int sliceStage = 1;
  bool isFinished = false;
  bool isDragging = false;
  int index = 0;
  // In a picture a press does nothing.
  bool asPicture = false;

  void OnPointerDown(engine::PointerEventData& e) override;

  void SetDeskIndex(int deskIndex) override { index = deskIndex; }
  void StartOnDesk() override {}
  void ShowAsPicture() override { asPicture = true; }

  static void RegisterComponent();

 protected:
  void Start() override;
  void Update() override;

 private:
  // The plate as the stage leaves it: its shape, the cut edge, the pizza hidden when empty.
  void ShowStage();
  void CheckFinished();
};
