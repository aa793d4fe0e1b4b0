#pragma once
// The candied-fruit skewer workshop. No next button: fruits dragged from the list drop onto
// the stick and stack under physics until it is full; then the pot scene fades in, and
// sugar, water and fire are tapped in turn, each stage ending on its animation; then the
// skewer, upside down in the syrup, is stirred by dragging, which coats the fruits one by
// one. The finished skewer goes to the profile as createTHLNode and the completion screen
// opens.
#include "engine/anim/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "game/making/CreateTangHuItem.h"
#include "game/making/MakingPanel.h"

class CreateTangHuLuPanel : public MakingPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Game/CreateTangHuLuPanel.prefab";
  static constexpr const char* kFruitPath = "Assets/Quobel/Prefabs/TangHuLu/THL{0}.prefab";
  // A fruit let go this close to the drop point (local units) is taken.
  static constexpr float kDropRadius = 100;
  static constexpr float kStirFactor = 0.3f;
  static constexpr float kStirMin = 150, kStirMax = 210;
  static constexpr float kStirPerCoat = 90;

  engine::Handle<engine::GameObject> quanNode;
  engine::Handle<engine::GameObject> startBtn;
  engine::Handle<engine::GameObject> qipao;
  engine::Handle<engine::GameObject> sugerTips, waterTips, fireTips, shakeTips;
  engine::Handle<engine::Transform> dropPos;
  engine::Handle<engine::Button> startEd, sugarBtn, waterBtn;
  engine::Handle<engine::CanvasGroup> createBg;
  engine::Handle<engine::Image> tang, shui, tangjiang;
  engine::Handle<engine::Skeleton> sugarAnim, waterAnim, fireAnim;
  engine::Handle<engine::Transform> dragFruit;
  engine::Handle<CreateTangHuItem> skewer;
  int progressCount = 0;
  int progressTotal = 5;
  bool sugarFilling = false, waterFilling = false, stirring = false;
  float stirAccum = 0;
  engine::Vector2 lastPointer{}, curPointer{};
  // Once full, no fruit is taken any more.
  bool skewerFull = false;

  // The listeners.
  void OnStartDrag(int id, engine::Vector3 screen);
  void OnSkewerFull();
  void OnCoatingDone();
  void OnClickSugar();
  void OnClickWater();
  void OnClickFire();
  void OnPotAnimEnd(engine::SkeletonTrackEntry entry);

 protected:
  void OnInit() override;
  void Inited() override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  float ProgressFill() const override { return static_cast<float>(progressCount) / static_cast<float>(progressTotal); }
  // The fruit list, the only list this workshop has.
  void NextStep() override;
  // A fruit still falls onto the stick: the next one waits for it to come to rest.
  bool StepBusy() const override;

 private:
  void FindNodes();
  void InitView();
  void AdvanceProgress();
  void DragFruit();
  void DropFruit();
  void Stir();
  void Fill(engine::Handle<engine::Image>& image, bool& filling, float perSecond, const char* closeClip,
            engine::Handle<engine::Skeleton>& anim);
  void ShowPrompt(int term, int progressEvent, engine::Handle<engine::GameObject>& hint);
  void Hide(engine::Handle<engine::GameObject>& node);
  void SugarPrompt();
  void SugarDone();
  void WaterDone();
  void FireLit();
  void SyrupReady();
  void SkewerIntoPot();
  void FinishMaking();
};
