#pragma once
// The pizza workshop: tap the dough to roll it out, then a sauce (spread when next is
// pressed), cheese, a topping and a seasoning from their lists, bake it in the oven that
// comes in from the side, and cut it. The pizza (CreatePizzaItem) plays each of these; the
// finished pizza goes to the profile as createPizzaNode and the completion screen opens.
#include "engine/anim/Skeleton.h"
#include "game/making/CreatePizzaItem.h"
#include "game/making/MakingPanel.h"

enum class CreatePizzaStep {
  Mianbing = 0,
  Jiangliao = 1,
  Zhishi = 2,
  Zhuliao = 3,
  Tiaoliao = 4,
  Kao = 5,
  Qie = 6,
  Finished = 7,
};

class CreatePizzaPanel : public MakingPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Game/CreatePizzaPanel.prefab";
  static constexpr const char* kPizzaPath = "Assets/Quobel/Prefabs/Game/CreatePizzaItem.prefab";
  static constexpr int kSteps = 7;
  static constexpr float kOvenScale = 0.4f;
  static constexpr float kOvenLeave = 2000;

  engine::Handle<CreatePizzaItem> pizza;
  engine::Handle<engine::GameObject> kaoNode;
  engine::Handle<engine::GameObject> kaoHand;
  engine::Handle<engine::Button> kaoxiangBtn;
  engine::Handle<engine::Skeleton> kaobackAnim;
  engine::Handle<engine::Skeleton> kaoAnim;

  // The listeners: a list entry was chosen; the dough is rolled out.
  void OnChooseItem(int id, int index);
  void OnDoughEnd();
  void OnClickOven();

 protected:
  void OnInit() override;
  void Inited() override;
  void Awake() override;
  void OnDestroy() override;

  bool InsertOnNext() const override { return true; }
  bool InterceptNext() override;
  bool CanLeaveStep() const override { return !spreading_; }
  // The sauce spreading, or the pizza playing what the last choice started.
  bool StepBusy() const override;
  float ProgressFill() const override { return static_cast<float>(step + 1) / kSteps; }
  void NextStep() override;

 private:
  void InitView();
  void RecordStepLeft();
  void OvenComesIn();
  void OvenClosed();
  void OvenDone();
  // The sauce step ends once the sauce is spread and the list has left, whichever is last.
  void SauceStepPart(bool& done);
  void FinishMaking();
  // A new prompt pops in.
  void ShowTips(int term);
  bool sauceSpread_ = false;
  bool listLeft_ = false;
  bool ovenUsed_ = false;
  // From next on the sauce step until the cheese step begins.
  bool spreading_ = false;
};
