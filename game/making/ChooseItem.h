#pragma once
// A choice-list entry chosen by a tap: it sends OnCreateChooseItem with its item and its
// place in the list, and shows a highlight frame while chosen. A bought item is chosen at
// once.
#include "engine/ui/Button.h"
#include "game/making/ChooseEntry.h"

class ChooseItem : public ChooseEntry {
 public:
  static constexpr const char* kUnlockFormat = "Lv.{0}";

  // The entry's place in its list.
  int index = 0;

  void Init(StepRow shown, int position);
  // The tap (the panels also call it on entry 0 to choose the first item at once).
  void OnMonoClick();
  void OnChoose(bool on);

  static void RegisterComponent();

 protected:
  void Awake() override;
  void Choose() override;
  void Unlocked() override { Choose(); }
};
