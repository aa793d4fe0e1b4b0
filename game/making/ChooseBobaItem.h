#pragma once
// A choice-list entry that is dragged out of the list (pearls, fruit, skewer fruit): the
// press sends OnBobaStartDrag with its item and the pointer, so the drag begins in the
// same touch. Buying it only unlocks it; the next press starts the drag.
#include "engine/ui/EventHandlers.h"
#include "game/making/ChooseEntry.h"

class ChooseBobaItem : public ChooseEntry, public engine::IPointerDownHandler {
 public:
  static constexpr int kUnlockTerm = 601;

  void Init(StepRow shown);
  void OnPointerDown(engine::PointerEventData& e) override;

  static void RegisterComponent();

 protected:
  void Choose() override;

 private:
  engine::Vector2 pressPosition_;
};
