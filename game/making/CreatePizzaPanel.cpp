/*
 * Drives the pizza from dough to cut through one step counter. NextStep sets up the step it finds
 * in step: a list for steps 1 to 4, the oven sequence for 5, the cut for 6, and the hand-over
 * beyond that. Next is offered when the step's work reports back: the dough by an event, a list by
 * a choice, the oven by the end of its tween sequence, the cut by a callback. The sauce is the
 * exception, as InterceptNext plays the spread first and SauceStepPart raises the step.
 */
#include "game/making/CreatePizzaPanel.h"

#include "config/GameTableManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/EventCenter.h"
#include "framework/audio/AudioManager.h"
#include "framework/resource/Loader.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameLanuch.h"
#include "game/progression/GameMainManager.h"
#include "services/analytics/AnalyticsController.h"

using KorvoSDK::AudioManager;
using KorvoSDK::AudioName;

namespace {

constexpr int kDoughTips = 741;
constexpr int kOvenTips = 742;
// The prompts of the sauce, cheese, topping and seasoning lists (743 to 746), of the baked
// pizza and of the cut.
constexpr int kFirstListTips = 743;
constexpr int kBakedTips = 747;
constexpr int kCutTips = 748;
constexpr float kOvenSeconds = 0.5f;
constexpr float kBakeSeconds = 2;
constexpr float kCoolSeconds = 1.4f;

// Steps 1 to 4 choose from a list; the dough (0), the oven (5) and the cut (6) have none.
bool HasList(int step) {
  return step >= static_cast<int>(CreatePizzaStep::Jiangliao) && step <= static_cast<int>(CreatePizzaStep::Tiaoliao);
}

}  // namespace

void CreatePizzaPanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasWindows;
}

void CreatePizzaPanel::Awake() {
  MakingPanel::Awake();
  KorvoSDK::EventCenter::AddListener(GameEvent::OnCreateChooseItem, this, &CreatePizzaPanel::OnChooseItem);
  KorvoSDK::EventCenter::AddListener(GameEvent::OnPizzaMiantuanEnd, this, &CreatePizzaPanel::OnDoughEnd);
}

void CreatePizzaPanel::OnDestroy() {
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnCreateChooseItem, this, &CreatePizzaPanel::OnChooseItem);
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnPizzaMiantuanEnd, this, &CreatePizzaPanel::OnDoughEnd);
  MakingPanel::OnDestroy();
}

void CreatePizzaPanel::Inited() {
  MakingPanel::Inited();
  FindSharedNodes("bg/nextStepBtn");
  kaoNode = Node("bg/kaoNode");
  kaoHand = Node("bg/kaoNode/clickHand");
  if (auto* node = Node("bg/kaoNode/kaoxiangBtn")) kaoxiangBtn = node->GetComponent<engine::Button>();
  if (auto* node = Node("bg/kaoNode/kaobackAnim")) kaobackAnim = node->GetComponent<engine::Skeleton>();
  if (auto* node = Node("bg/kaoNode/kaoAnim")) kaoAnim = node->GetComponent<engine::Skeleton>();
  BindSharedButtons();
  if (auto* b = kaoxiangBtn.Get()) b->onClick.AddListener(this, &CreatePizzaPanel::OnClickOven);
  InitView();
}

void CreatePizzaPanel::InitView() {
  ShowDress();
  step = static_cast<int>(CreatePizzaStep::Mianbing);
  if (auto* parent = capNode.Get())
    if (engine::GameObject* made = ResourceFramework::Loader::Instantiate(kPizzaPath, parent))
      pizza = made->GetComponent<CreatePizzaItem>();
  AnalyticsController::PizzaProgressEvent(31, 0);
  NextStep();
  RefreshMoney();
}

void CreatePizzaPanel::NextStep() {
  ClearChooseList();
  // Step has already been moved on by the caller; 7, one past the cut, ends the workshop.
  if (step > static_cast<int>(CreatePizzaStep::Qie)) {
    FinishMaking();
    return;
  }
  if (HasList(step)) {
    const auto& tables = GameTableManager::Instance().pizzaStepConfig;
    auto it = tables.find(step);
    if (it != tables.end() && it->second) {
      GameLanuch* launch = GameLanuch::_instance.Get();
      RefreshChooseList(
          launch && launch->isAllShow ? AllChoiceRows(*it->second) : BuildStandardChoiceList(*it->second, true), false);
    }
  } else if (auto* view = chooseView.Get()) {
    // No list on this step: no empty tray either.
    view->SetActive(false);
  }
  UpdatePageStep();
  RefreshPageArrows();
  RecordStepLeft();
  // The topping, step 3, shows prompt 743 + 3 - 1 = 745.
  if (HasList(step)) ShowTips(kFirstListTips + step - static_cast<int>(CreatePizzaStep::Jiangliao));
  switch (static_cast<CreatePizzaStep>(step)) {
    case CreatePizzaStep::Mianbing: ShowTips(kDoughTips); break;
    case CreatePizzaStep::Kao:
      // Its prompt comes once the oven has closed.
      PlayTipsState(kAttentionCloseState);
      OvenComesIn();
      break;
    case CreatePizzaStep::Qie:
      ShowTips(kCutTips);
      AnalyticsController::PizzaProgressEvent(38, 0);
      // The cut starts by itself on entering the step, and next is offered when its clip ends.
      if (auto* item = pizza.Get()) item->OnQiege(engine::Action::Lambda(this, [this] { OfferNext(); }));
      break;
    default: break;
  }
}

// Looks one step back, as step has already moved on. The guard lets steps 2 to 5 through, which
// keeps the index below within 0 to 3; the dough, the bake and the cut have no chosen id and send
// their events elsewhere.
void CreatePizzaPanel::RecordStepLeft() {
  CreatePizzaItem* item = pizza.Get();
  if (!item || step < static_cast<int>(CreatePizzaStep::Zhishi) || step > static_cast<int>(CreatePizzaStep::Kao))
    return;
  // Entering the cheese records the sauce (33), then the cheese (34), the topping (35), the seasoning (36).
  const int ids[] = {item->jiangliaoId, item->zhishiId, item->zhuliaoId, item->tiaoliaoId};
  const int left = ids[step - 2];
  GameMainManager::Instance().AddPlayerChoose(left);
  AnalyticsController::PizzaProgressEvent(31 + step, left);
}

void CreatePizzaPanel::OnDoughEnd() { OfferNext(); }

void CreatePizzaPanel::ShowTips(int term) {
  SetTips(term);
  PlayTipsState(kAttentionState);
}

void CreatePizzaPanel::OnChooseItem(int id, int index) {
  // HasList is tested first, so a choice event during the dough, oven or cut step is dropped
  // before TakesChoice is asked.
  if (!HasList(step) || !TakesChoice(id, index)) return;
  // Offered before the clip starts; StepBusy reports true while a sauce or seasoning clip plays.
  // Cheese and topping use no skeleton clip and don't make the step busy.
  OfferNext();
  HideGuideHand();
  HighlightEntry(index);
  CreatePizzaItem* item = pizza.Get();
  if (!item) return;
  switch (static_cast<CreatePizzaStep>(step)) {
    case CreatePizzaStep::Jiangliao: item->OnJiangliaoChoose(id); break;
    case CreatePizzaStep::Zhishi: item->OnZhishiChoose(id); break;
    case CreatePizzaStep::Zhuliao: item->OnZhuliaoChoose(id); break;
    case CreatePizzaStep::Tiaoliao: item->OnTiaoliaoChoose(id); break;
    default: break;
  }
}

bool CreatePizzaPanel::StepBusy() const {
  const CreatePizzaItem* item = pizza.Get();
  return spreading_ || (item && item->Playing());
}

// On the sauce step this takes over the advance and returns true: step is raised later, in
// SauceStepPart. On the other steps it returns false and changes nothing.
bool CreatePizzaPanel::InterceptNext() {
  if (step != static_cast<int>(CreatePizzaStep::Jiangliao)) return false;
  // Next on the sauce spreads it first; the progress bar stays where it was.
  AudioManager::Instance().Play(AudioName::mojiang);
  sauceSpread_ = listLeft_ = false;
  spreading_ = true;
  SlideList(-kListSlide, engine::Action::Lambda(this, [this] {
    // The offsets -1, +2 and, in SauceStepPart, -1 times kListSlide add up to zero, so the list
    // leaves on one side, comes in from the other and ends where it began.
    JumpList(2 * kListSlide);
    SauceStepPart(listLeft_);
  }));
  if (auto* item = pizza.Get()) {
    item->OnPlayJiangliaoAnim(engine::Action::Lambda(this, [this] { SauceStepPart(sauceSpread_); }));
  } else {
    // Without a pizza no clip will report back, so that half counts as done and the slide alone
    // ends the step.
    sauceSpread_ = true;
  }
  return true;
}

// Each of the two callbacks sets its own flag through the reference, and whichever comes second
// carries on. If the clip ends first, sauceSpread_ is true and listLeft_ still false, so nothing
// more happens until the slide is over.
void CreatePizzaPanel::SauceStepPart(bool& done) {
  done = true;
  // A short spreading clip must not bring the list back while it is still sliding out.
  if (!sauceSpread_ || !listLeft_) return;
  spreading_ = false;
  ++step;
  // Fills the cheese list while the tray is still off to the side; the slide after it brings the
  // new entries in.
  NextStep();
  SlideList(-kListSlide);
}

// --- the oven -------------------------------------------------------------------------

void CreatePizzaPanel::OvenComesIn() {
  engine::GameObject* oven = kaoNode.Get();
  CreatePizzaItem* item = pizza.Get();
  if (!oven || !item) return;
  oven->SetActive(true);
  engine::Transform* food = item->transform();
  // With kOvenSeconds at 0.5, the oven arrives at 0.5 s, the pizza is in it and shrunk to 0.4 at
  // 1.0 s, the door starts to close, and at 1.5 s the button, prompt and hand come up.
  auto* seq = engine::Tweens::NewSequence()->SetLink(this);
  seq->Append(engine::DOLocalMove(oven->transform(), {0, 0, 0}, kOvenSeconds));
  seq->AppendCallback(engine::Action::Lambda(this, [this] {
    // Reparented before its move, so that the target 0, 0, 0 is measured from the oven and not
    // from the counter.
    if (auto* p = pizza.Get(); p && kaoNode) p->gameObject()->SetParent(kaoNode.Get(), true);
  }));
  seq->Append(engine::DOLocalMove(food, {0, 0, 0}, kOvenSeconds));
  // Inserted at the moment the pizza's move begins, so both run together; appended, it would wait
  // for the move to end.
  seq->Insert(kOvenSeconds, engine::DOScale(food, kOvenScale, kOvenSeconds));
  seq->AppendCallback(engine::Action::Bind(this, &CreatePizzaPanel::OvenClosed));
  seq->AppendInterval(kOvenSeconds);
  seq->AppendCallback(engine::Action::Lambda(this, [this] {
    if (auto* b = kaoxiangBtn.Get()) b->interactable = !ovenUsed_;
    ShowTips(kOvenTips);
    if (auto* hand = kaoHand.Get()) hand->SetActive(true);
  }));
}

void CreatePizzaPanel::OvenClosed() {
  // Between the oven's back and its door.
  if (auto* p = pizza.Get()) p->gameObject()->SetSiblingIndex(1);
  if (auto* back = kaobackAnim.Get()) back->SetAnimation(0, "close1", false);
  if (auto* front = kaoAnim.Get()) front->SetAnimation(0, "close", false);
}

// ovenUsed_ is not cleared again, so a panel bakes once. After the tap the crust picture changes
// at 2 s and OvenDone follows 1.4 s later, at 3.4 s.
void CreatePizzaPanel::OnClickOven() {
  if (ovenUsed_) return;
  ovenUsed_ = true;
  if (auto* hand = kaoHand.Get()) hand->SetActive(false);
  PlayTipsState(kAttentionCloseState);
  AnalyticsController::PizzaProgressEvent(37, 0);
  AudioManager::Instance().Play(AudioName::weibolu);
  if (auto* b = kaoxiangBtn.Get()) b->interactable = false;
  if (auto* back = kaobackAnim.Get()) back->SetAnimation(0, "make1", false);
  if (auto* front = kaoAnim.Get()) front->SetAnimation(0, "make", false);
  auto* seq = engine::Tweens::NewSequence()->SetLink(this);
  seq->AppendInterval(kBakeSeconds);
  seq->AppendCallback(engine::Action::Lambda(this, [this] {
    if (auto* p = pizza.Get()) p->ChangeMianbing();
  }));
  seq->AppendInterval(kCoolSeconds);
  seq->AppendCallback(engine::Action::Bind(this, &CreatePizzaPanel::OvenDone));
}

void CreatePizzaPanel::OvenDone() {
  OfferNext();
  ShowTips(kBakedTips);
  CreatePizzaItem* item = pizza.Get();
  // Out of the oven and back on the counter before the oven leaves: still inside it, the
  // pizza would leave the screen with it.
  if (item && capNode) {
    item->gameObject()->SetParent(capNode->gameObject(), true);
    engine::DOLocalMove(item->transform(), {0, 0, 0}, kOvenSeconds)->SetLink(this);
    engine::DOScale(item->transform(), 1.0f, kOvenSeconds)->SetLink(this);
  }
  // Relative, so the oven moves 2000 from where it stands, during the same half second in which
  // the pizza returns to full size.
  if (auto* oven = kaoNode.Get())
    engine::DOLocalMoveX(oven->transform(), kOvenLeave, kOvenSeconds)->SetRelative()->SetLink(this);
}

void CreatePizzaPanel::FinishMaking() {
  AnalyticsController::PizzaProgressEvent(39, 0);
  engine::GameObject* made = pizza ? pizza->gameObject() : nullptr;
  HandOver(made, GameMainManager::Instance().createPizzaNode, {2});
  // Set after HandOver, so the zero position counts from the parent the pizza has by then.
  if (made) made->transform()->SetLocalPosition({0, 0, 0});
}
