// The skewer workshop's set-up, its fruits and the hand-over; the pot's stages are in
// CreateTangHuLuPot.cpp.
#include "game/making/CreateTangHuLuPanel.h"

#include <algorithm>
#include <cmath>

#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/EventCenter.h"
#include "framework/StringUtility.h"
#include "framework/audio/AudioManager.h"
#include "framework/resource/Loader.h"
#include "game/making/TangHuLuItem.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "services/analytics/AnalyticsController.h"

namespace {

constexpr int kFruitTips = 761;
constexpr float kProgressSeconds = 0.5f;
// Tilt the skewer takes on its way to the pot; OnCoatingDone turns it back to 0.
constexpr float kSkewerTilt = -20;

// Gives an empty handle for a missing node as well as for a missing component, so FindNodes needs
// no tests of its own.
template <class T>
engine::Handle<T> At(engine::GameObject* node) {
  return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

void CreateTangHuLuPanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasWindows;
}

// OnBobaStartDrag is the same event the drink workshop uses for its drag entries; the other two
// come from the skewer itself, when it is full and when it is coated.
void CreateTangHuLuPanel::Awake() {
  MakingPanel::Awake();
  KorvoSDK::EventCenter::AddListener(GameEvent::OnBobaStartDrag, this, &CreateTangHuLuPanel::OnStartDrag);
  KorvoSDK::EventCenter::AddListener(GameEvent::OnTHLStepOneEnd, this, &CreateTangHuLuPanel::OnSkewerFull);
  KorvoSDK::EventCenter::AddListener(GameEvent::OnCreateTHLComplete, this, &CreateTangHuLuPanel::OnCoatingDone);
}

void CreateTangHuLuPanel::OnDestroy() {
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnBobaStartDrag, this, &CreateTangHuLuPanel::OnStartDrag);
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnTHLStepOneEnd, this, &CreateTangHuLuPanel::OnSkewerFull);
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnCreateTHLComplete, this, &CreateTangHuLuPanel::OnCoatingDone);
  MakingPanel::OnDestroy();
}

// FindNodes has to run before the listeners are added, because a button not yet looked up would be
// passed over without notice.
void CreateTangHuLuPanel::Inited() {
  MakingPanel::Inited();
  FindSharedNodes("bg/nextStepBtn");
  FindNodes();
  BindSharedButtons();
  if (auto* b = sugarBtn.Get()) b->onClick.AddListener(this, &CreateTangHuLuPanel::OnClickSugar);
  if (auto* b = waterBtn.Get()) b->onClick.AddListener(this, &CreateTangHuLuPanel::OnClickWater);
  if (auto* b = startEd.Get()) b->onClick.AddListener(this, &CreateTangHuLuPanel::OnClickFire);
  InitView();
}

void CreateTangHuLuPanel::FindNodes() {
  quanNode = Node("bg/quanNode");
  startBtn = Node("bg/createBg/zaotai/startBtn");
  qipao = Node("bg/createBg/guo/qipao");
  sugerTips = Node("bg/createBg/guo/sugerTips");
  waterTips = Node("bg/createBg/guo/waterTips");
  fireTips = Node("bg/createBg/zaotai/fireTips");
  shakeTips = Node("bg/createBg/guo/shakeTips");
  if (auto* node = Node("bg/dropPos")) dropPos = node->transform();
  startEd = At<engine::Button>(Node("bg/createBg/zaotai/startEd"));
  sugarBtn = At<engine::Button>(Node("bg/createBg/guo/sugarBtn"));
  waterBtn = At<engine::Button>(Node("bg/createBg/guo/waterBtn"));
  createBg = At<engine::CanvasGroup>(Node("bg/createBg"));
  tang = At<engine::Image>(Node("bg/createBg/guo/tang"));
  shui = At<engine::Image>(Node("bg/createBg/guo/shui"));
  tangjiang = At<engine::Image>(Node("bg/createBg/guo/tangjiang"));
  sugarAnim = At<engine::Skeleton>(Node("bg/createBg/guo/sugarAnim"));
  waterAnim = At<engine::Skeleton>(Node("bg/createBg/guo/waterAnim"));
  fireAnim = At<engine::Skeleton>(Node("bg/createBg/guo/fireAnim"));
  // The skewer is part of the layout and not created per round, so the fruits are hung on this one
  // object and it is later handed over whole.
  skewer = At<CreateTangHuItem>(Node("bg/CreateTangHuItem"));
}

void CreateTangHuLuPanel::InitView() {
  ShowDress();
  // All three animations report to one handler.
  for (auto* anim : {sugarAnim.Get(), waterAnim.Get(), fireAnim.Get()})
    if (anim) anim->onAnimationComplete.AddListener(this, &CreateTangHuLuPanel::OnPotAnimEnd);
  NextStep();
  PlayTipsState(kAttentionState);
  SetTips(kFruitTips);
  AnalyticsController::CreateProgressEvent(52, 0);
  RefreshMoney();
}

// The whole fruit table is offered as drag entries. Unlike in the drink workshop, step plays no
// part here; the later stages are started by events.
void CreateTangHuLuPanel::NextStep() {
  ClearChooseList();
  if (auto table = GameTableManager::Instance().tanghuluConfig) RefreshChooseList(AllChoiceRows(*table), true);
  UpdatePageStep();
  RefreshPageArrows();
}

// Busy while at least one fruit is still falling. Without a skewer nothing can fall, so the answer
// is false.
bool CreateTangHuLuPanel::StepBusy() const {
  const CreateTangHuItem* stick = skewer.Get();
  if (!stick) return false;
  auto fruits = stick->Fruits();
  return std::any_of(fruits.begin(), fruits.end(), [](const TangHuLuItem* fruit) { return fruit->IsFalling(); });
}

void CreateTangHuLuPanel::AdvanceProgress() {
  ++progressCount;
  // Linked to the panel, so the tween does not outlive the bar it fills.
  if (auto* bar = progressBar.Get()) engine::DOFillAmount(bar, ProgressFill(), kProgressSeconds)->SetLink(this);
}

// --- the fruits -----------------------------------------------------------------------

void CreateTangHuLuPanel::OnStartDrag(int id, engine::Vector3 screen) {
  auto* root = panelTransform.Get();
  // Once the skewer is full no further fruit can be picked up.
  if (skewerFull || !root || !TakesChoice(id)) return;
  // A fruit still being carried is replaced by the new one, so there is one at most.
  if (auto* old = dragFruit.Get()) engine::Destroy(old->gameObject());
  // The id itself names the prefab, so no table row is needed.
  engine::GameObject* fruit =
      ResourceFramework::Loader::Instantiate(KorvoSDK::StringUtility::Format(kFruitPath, id), root);
  if (!fruit) return;
  dragFruit = fruit->transform();
  engine::Vector2 local;
  if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(root->gameObject()->rectTransform(),
                                                                       {screen.x, screen.y}, local))
    fruit->transform()->SetLocalPosition({local.x, local.y, 0});
  // The finger carries the fruit, not the list under it.
  if (auto* view = scrollRect.Get()) view->SetEnabled(false);
}

void CreateTangHuLuPanel::Update() {
  if (dragFruit) DragFruit();
  // Sugar and water share one routine, each with its own image, flag and animation; it is called
  // every frame along with Stir.
  Fill(tang, sugarFilling, 0.5f, "suger_close", sugarAnim);
  Fill(shui, waterFilling, 1.0f, "water_close", waterAnim);
  Stir();
}

void CreateTangHuLuPanel::DragFruit() {
  // Asks whether the button is up, not whether it was released in this very frame, so a release
  // that was missed still drops the fruit at the next Update.
  if (!engine::Input::GetMouseButton(0)) {
    DropFruit();
    return;
  }
  engine::Vector2 local;
  if (auto* root = panelTransform.Get();
      root && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(root->gameObject()->rectTransform(),
                                                                               engine::Input::mousePosition(), local))
    dragFruit->SetLocalPosition({local.x, local.y, 0});
}

void CreateTangHuLuPanel::DropFruit() {
  engine::Transform* fruit = dragFruit.Get();
  // Cleared before any return, so Update stops moving the fruit however the drop turns out. The
  // list is released here for the same reason.
  dragFruit = nullptr;
  if (auto* view = scrollRect.Get()) view->SetEnabled(true);
  if (!fruit) return;
  engine::Transform* target = dropPos.Get();
  CreateTangHuItem* stick = skewer.Get();
  // Measures from the fruit, not from the pointer; a distance of exactly kDropRadius still counts
  // as a hit. Both positions are local, so the parents of the fruit and of dropPos have to share
  // one coordinate space.
  if (!target || !stick || engine::Distance(fruit->localPosition(), target->localPosition()) > kDropRadius) {
    engine::Destroy(fruit->gameObject());
    return;
  }
  // Snapped to dropPos first and reparented after, keeping its place on screen. The other way
  // round the same numbers would be read in the skewer's own space.
  fruit->SetLocalPosition(target->localPosition());
  // Joins the skewer behind the earlier fruits, so child order is drop order, which the coating
  // from the top down depends on.
  fruit->gameObject()->SetParent(stick->gameObject(), true);
  if (auto* item = fruit->gameObject()->GetComponent<TangHuLuItem>()) item->StartDrop();
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::zhuqian);
}

void CreateTangHuLuPanel::OnSkewerFull() {
  // Set first, since OnStartDrag checks it to refuse new fruits during the change to the pot.
  skewerFull = true;
  PlayTipsState(kAttentionCloseState);
  Hide(quanNode);
  if (auto* view = chooseView.Get()) {
    // The callback runs after the slide, so it keeps a handle and looks the list up again instead
    // of holding a bare pointer.
    engine::Handle<engine::GameObject> list = view;
    SlideList(-kListSlide, engine::Action::Lambda(this, [list] {
      if (auto* v = list.Get()) v->SetActive(false);
    }));
  }
  AdvanceProgress();
  // A fruit may be in the player's hand when another one fills the skewer. It is discarded, and
  // the scroll view is enabled again as DropFruit would have done.
  if (auto* fruit = dragFruit.Get()) engine::Destroy(fruit->gameObject());
  dragFruit = nullptr;
  if (auto* view = scrollRect.Get()) view->SetEnabled(true);
  CreateTangHuItem* stick = skewer.Get();
  if (!stick) return;
  auto* group = stick->GetComponent<engine::CanvasGroup>();
  // The change to the pot takes 3 s: 0.5 s to move and tilt together, 0.5 s of rest, 1 s to fade
  // the skewer out and 1 s to fade the pot in. Without a canvas group the matching fade is left
  // out, but the sugar prompt still follows.
  auto* seq = engine::Tweens::NewSequence()->SetLink(this);
  seq->Append(engine::DOLocalMove(stick->transform(), {0, 0, 0}, 0.5f));
  seq->Join(engine::DOLocalRotate(stick->transform(), kSkewerTilt, 0.5f));
  seq->AppendInterval(0.5f);
  if (group) seq->Append(engine::DOFade(group, 0.0f, 1));
  // The pot is switched on before its fade, which could not be seen on an inactive object.
  seq->AppendCallback(engine::Action::Lambda(this, [this] {
    if (auto* pot = createBg.Get()) pot->gameObject()->SetActive(true);
  }));
  if (auto* pot = createBg.Get()) seq->Append(engine::DOFade(pot, 1.0f, 1));
  seq->AppendCallback(engine::Action::Bind(this, &CreateTangHuLuPanel::SugarPrompt));
}

// --- the hand-over --------------------------------------------------------------------

void CreateTangHuLuPanel::OnCoatingDone() {
  AdvanceProgress();
  // Cleared before the closing tween is set up, as the stirring is over and the skewer is now
  // turned upright.
  stirring = false;
  CreateTangHuItem* stick = skewer.Get();
  if (!stick) return;
  auto* seq = engine::Tweens::NewSequence()->SetLink(this);
  seq->Append(engine::DOLocalRotate(stick->transform(), 0, 1));
  // Scale and rotation run side by side for 1 s; the hand-over waits for both, so the skewer
  // arrives upright and at full size.
  seq->Join(engine::DOScale(stick->transform(), 1.0f, 1));
  seq->AppendCallback(engine::Action::Bind(this, &CreateTangHuLuPanel::FinishMaking));
}

void CreateTangHuLuPanel::FinishMaking() {
  engine::GameObject* made = skewer ? skewer->gameObject() : nullptr;
  HandOver(made, GameMainManager::Instance().createTHLNode, {3});
  // Comes after HandOver, so the zero counts in whatever parent the skewer has by then.
  if (made) made->transform()->SetLocalPosition({0, 0, 0});
  AnalyticsController::CreateProgressEvent(57, 0);
}
