#pragma once
// The hamburger workshop: a bottom bun (the first one chosen at once), a patty, cheese,
// vegetables, a sauce, the top bun and a flag, one list each; the burger (Hamburger)
// stacks them as they are chosen. The finished burger goes to the profile as
// createHamNode and the completion screen opens.
#include "game/making/Hamburger.h"
#include "game/making/MakingPanel.h"

enum class CreateHamStep {
  ChooseBottom = 1,
  ChooseMeat = 2,
  ChooseCheese = 3,
  ChooseDishes = 4,
  ChooseSauce = 5,
  ChooseBread = 6,
  ChooseFlag = 7,
  Finished = 8,
};

class CreateHamburgerPanel : public MakingPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Game/CreateHamburgerPanel.prefab";
  static constexpr const char* kBurgerPath = "Assets/Quobel/Prefabs/Game/Hamburger.prefab";
  static constexpr int kSteps = 7;

  engine::Handle<Hamburger> hamburger;

  // The OnCreateChooseItem listener: the entry at `index` gave item `id`.
  void OnChooseItem(int id, int index);
  void ShowGuideHand() override;

 protected:
  void OnInit() override;
  void Inited() override;
  void Awake() override;
  void OnDestroy() override;

  float ProgressFill() const override { return static_cast<float>(step) / kSteps; }
  void NextStep() override;
  void OnListBack() override { ShowGuideHand(); }
  bool StepBusy() const override { return hamburger && hamburger->Squeezing(); }

 private:
  void InitView();
  void RecordStepLeft();
  void FinishMaking();
};
