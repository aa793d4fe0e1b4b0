#pragma once
// The tea-drink workshop that opens every stream and every PK match: choose a cup, drag
// pearls and a fruit into it, pour two teas, choose a lid and (optionally) a label, shake
// the cup, choose a straw. The cup (Cup) does the pouring, colouring and shaking; the
// finished cup goes to the profile as createCupNode and the completion screen opens.
#include <string>

#include "engine/tween/Tween.h"
#include "game/making/Cup.h"
#include "game/making/MakingPanel.h"

enum class CreateStep {
  ChooseCup = 1,
  ChooseBoba = 2,
  ChooseFruit = 3,
  ChooseTea = 4,
  ChooseLib = 5,
  ChooseTags = 6,
  Shake = 7,
  ChooseStraw = 8,
  Finished = 9,
};

class CreateQuobelPanel : public MakingPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Game/CreateQuobelPanelA.prefab";
  static constexpr const char* kCupPath = "Assets/Quobel/Prefabs/Game/Cup{0}.prefab";
  static constexpr const char* kDragItemPath = "Assets/Quobel/Prefabs/Game/BobalDragItem.prefab";
  static constexpr const char* kPearlPath = "Assets/Quobel/Prefabs/Game/{0}.prefab";
  static constexpr const char* kFruitPath = "Assets/Quobel/Prefabs/Game/FruitItem.prefab";
  static constexpr const char* kIconPath = "Assets/Quobel/UI/Icon/{0}.png";
  static constexpr const char* kItemPath = "Assets/Quobel/UI/Items/game/{0}.png";
  static constexpr const char* kPkBgPath = "Assets/Quobel/UI/Items/bg/{0}.png";
  static constexpr float kCupEntryX = 800;
  static constexpr float kCupLeaveX = -1000;
  static constexpr float kShakeLift = 100;

  engine::Handle<Cup> cup;
  bool canChooseCup = true;
  int dragItemId = 0;
  engine::Handle<engine::Transform> dragItem;
  int pourCount = 0;
  int mixId = 0;
  // A pour runs: from the tea's tap until the faucet has left again.
  bool pouring = false;
  engine::Handle<engine::Tween> dragHandSeq;

  engine::Handle<engine::GameObject> shakeTips;
  engine::Handle<engine::GameObject> cupTips;
  engine::Handle<engine::GameObject> yinyin;
  engine::Handle<engine::RectTransform> addPos;
  engine::Handle<engine::GameObject> dragHand;
  engine::Handle<engine::Transform> startPos;
  engine::Handle<engine::Transform> endPos;

  // The listeners: a tap entry chose an item, a drag entry was pressed, the shake ended.
  void OnChooseItem(int id, int index);
  void OnStartDrag(int id, engine::Vector3 screen);
  void OnShakeEnd();

  void ShowGuideHand() override;
  void HideGuideHand() override;

 protected:
  void OnInit() override;
  void Inited() override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  bool CanLeaveStep() const override;
  // A cup sliding in, a tea pouring.
  bool StepBusy() const override { return !canChooseCup || pouring; }
  bool InsertOnNext() const override { return true; }
  bool InterceptNext() override;
  float ProgressFill() const override { return static_cast<float>(step) * 0.125f; }
  void NextStep() override;
  void OnListBack() override;

 private:
  void InitView();
  void ShowPkFrame(bool shown);
  void BuildList();
  void ChooseCup(int id, int index);
  void CreateCup(int id, bool replacement);
  void Pour(int id);
  void OnPourEnd(bool first);
  // After a drop or a pour the list slides out of sight to the right, where the next tap
  // on next finds it.
  void ListLeaves();
  void DropDragItem();
  void DropPearls(const StepRow& row);
  void DropFruit(const StepRow& row);
  // The drop zone's point plus `offset` (in the panel) in the local space of `parent`.
  engine::Vector3 DropPoint(engine::Vector3 offset, engine::Transform* parent) const;
  void FinishMaking();
  StepRow StepRowOf(int id) const;
  engine::Handle<engine::GameObject> pkFrame_;
};
