/*
 * Drives the drink workshop as a state machine on step: NextStep records what the step just left
 * produced and sets up the current one, while the player's actions come back as events to
 * OnChooseItem, OnStartDrag and OnShakeEnd. These change the cup and then offer the next button. A
 * dragged pearl or fruit is moved by Update and settled by DropDragItem. canChooseCup and pouring
 * mark work that ends in a later callback, and CanLeaveStep refuses to go on until that work is
 * done. mixId and pourCount carry the tea from the first pour to the second and on to the shake.
 */
#include "game/making/CreateQuobelPanel.h"

#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/EventCenter.h"
#include "framework/StringUtility.h"
#include "framework/audio/AudioManager.h"
#include "framework/resource/Loader.h"
#include "game/making/ChooseItem.h"
#include "game/making/DeskEating.h"
#include "game/making/DrinkColor.h"
#include "game/making/TeaChoiceList.h"
#include "game/progression/DailyTaskType.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameLanuch.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/TaskManager.h"
#include "services/analytics/AnalyticsController.h"

using KorvoSDK::StringUtility;

namespace {

// Time for one crossing of the cup. A swap runs two in a row, 0.5 s out and 0.5 s in, so choosing
// is locked for about a second.
constexpr float kCupSeconds = 0.5f;
constexpr float kShakeSeconds = 0.3f;

KorvoSDK::AudioManager& Audio() { return KorvoSDK::AudioManager::Instance(); }

// The sprite goes in before SetNativeSize, which takes the size from it; the other way round the
// image would keep the size of its previous picture.
void SetPicture(engine::GameObject* go, const std::string& path) {
  auto* image = go ? go->GetComponentInChildren<engine::Image>(true) : nullptr;
  if (!image) return;
  image->sprite = ResourceFramework::Loader::LoadAsset<engine::Sprite>(path);
  image->SetNativeSize();
}

// Tips shown on entering each step.
int TipsOf(int step) {
  // 659 is not in the table because InterceptNext shows it in the middle of the tea step. Finished
  // has no tip either: NextStep returns before it asks for one.
  switch (static_cast<CreateStep>(step)) {
    case CreateStep::ChooseCup: return 655;
    case CreateStep::ChooseBoba: return 656;
    case CreateStep::ChooseFruit: return 657;
    case CreateStep::ChooseTea: return 658;
    case CreateStep::ChooseLib: return 660;
    case CreateStep::ChooseTags: return 661;
    case CreateStep::Shake: return 662;
    case CreateStep::ChooseStraw: return 663;
    default: return 0;
  }
}

}  // namespace

void CreateQuobelPanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasWindows;
}

// Each listener added here is removed in OnDestroy with the same event and method, so an addition
// needs its counterpart there.
void CreateQuobelPanel::Awake() {
  MakingPanel::Awake();
  KorvoSDK::EventCenter::AddListener(GameEvent::OnCreateChooseItem, this, &CreateQuobelPanel::OnChooseItem);
  KorvoSDK::EventCenter::AddListener(GameEvent::OnBobaStartDrag, this, &CreateQuobelPanel::OnStartDrag);
  KorvoSDK::EventCenter::AddListener(GameEvent::OnTeaShakeEnd, this, &CreateQuobelPanel::OnShakeEnd);
}

void CreateQuobelPanel::OnDestroy() {
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnCreateChooseItem, this, &CreateQuobelPanel::OnChooseItem);
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnBobaStartDrag, this, &CreateQuobelPanel::OnStartDrag);
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnTeaShakeEnd, this, &CreateQuobelPanel::OnShakeEnd);
  MakingPanel::OnDestroy();
}

// InitView has to stay last: through NextStep it already takes a cup, which uses the nodes looked
// up above.
void CreateQuobelPanel::Inited() {
  MakingPanel::Inited();
  FindSharedNodes("bg/nextBtnNode/nextStepBtn");
  shakeTips = Node("bg/shakeTips");
  cupTips = Node("bg/cupTips");
  yinyin = Node("bg/yinyin");
  // A node absent from the layout leaves its handle empty, which is why the code using these
  // handles tests them first.
  if (auto* node = Node("bg/addPos")) addPos = node->rectTransform();
  dragHand = Node("bg/dragHand");
  if (auto* node = Node("bg/startPos")) startPos = node->transform();
  if (auto* node = Node("bg/endPos")) endPos = node->transform();
  BindSharedButtons();
  InitView();
}

void CreateQuobelPanel::InitView() {
  ShowDress();
  GameMainManager& profile = GameMainManager::Instance();
  if (profile.isStartPk) {
    if (auto row = profile.GetPkConfig()) {
      pkFrame_ = Node("bg/pk" + row->Frame);
      // pkFrame_ is filled only in this branch, so outside a PK match it stays empty.
      ShowPkFrame(true);
      if (auto* bg = bgImage.Get())
        bg->sprite = ResourceFramework::Loader::LoadAsset<engine::Sprite>(StringUtility::Format(kPkBgPath, row->Img));
    }
    // Outside the row test, so the button is hidden in a PK match even when no PK row is found.
    if (auto* b = tipsBtn.Get()) b->gameObject()->SetActive(false);
  }
  // NextStep does not count step up, it sets up whatever step holds, so the value has to be in
  // place before the call.
  step = static_cast<int>(CreateStep::ChooseCup);
  NextStep();
  RefreshMoney();
}

// Does nothing while pkFrame_ is empty, so Pour and OnPourEnd can call it without asking whether
// this is a PK match.
void CreateQuobelPanel::ShowPkFrame(bool shown) {
  if (auto* frame = pkFrame_.Get()) frame->SetActive(shown);
}

// The row depends on the current step as well as on the id: the step picks the table, the id the
// row in it. Null when the step has no table.
StepRow CreateQuobelPanel::StepRowOf(int id) const {
  const auto& steps = GameTableManager::Instance().stepConfig;
  auto it = steps.find(step);
  return it != steps.end() && it->second ? it->second->GetTeaStepExcelItem(id) : nullptr;
}

// Fills the list for the current step. Only pearls and fruit get drag entries, which lead to
// OnStartDrag; the other steps get tap entries, which lead to OnChooseItem. A step without a table
// leaves the list as ClearChooseList left it.
void CreateQuobelPanel::BuildList() {
  const auto& steps = GameTableManager::Instance().stepConfig;
  auto it = steps.find(step);
  if (it == steps.end() || !it->second) return;
  GameLanuch* launch = GameLanuch::_instance.Get();
  bool showAll = launch && launch->isAllShow;
  bool drag = step == static_cast<int>(CreateStep::ChooseBoba) || step == static_cast<int>(CreateStep::ChooseFruit);
  RefreshChooseList(showAll ? AllChoiceRows(*it->second) : TeaChoiceList::Build(*it->second), drag);
}

// --- steps ------------------------------------------------------------------------------

void CreateQuobelPanel::NextStep() {
  // The switch below looks back one step: entering ChooseBoba records the cup, ChooseTags the lid,
  // Shake the label and Finished the straw. Waiting until then means that a cup swapped several
  // times is recorded once, as the one finally kept. Pearls, fruit and teas cannot be taken back,
  // so they are recorded at the drop or the pour instead.
  ClearChooseList();
  GameMainManager& profile = GameMainManager::Instance();
  profile.chooseStep = step;
  PlayTipsState(kAttentionState);
  Cup* made = cup.Get();
  switch (static_cast<CreateStep>(step)) {
    case CreateStep::ChooseBoba:
      if (made) {
        AnalyticsController::CreateProgressEvent(3, made->CupId());
        profile.AddPlayerChoose(made->CupId());
      }
      break;
    case CreateStep::ChooseTags:
      if (made) {
        profile.AddPlayerChoose(made->lidId);
        AnalyticsController::CreateProgressEvent(10, made->lidId);
      }
      break;
    case CreateStep::Shake:
      if (made) {
        // An unchosen label is recorded as it stands (0: none).
        profile.AddPlayerChoose(made->tagId);
        AnalyticsController::CreateProgressEvent(11, made->tagId);
      }
      break;
    case CreateStep::Finished:
      if (made) {
        profile.AddPlayerChoose(made->strawId);
        AnalyticsController::CreateProgressEvent(13, made->strawId);
      }
      // The straw is recorded first, then the cup is handed over. The return skips the list, tip
      // and page updates, which have no use once the drink is done.
      FinishMaking();
      return;
    default: break;
  }
  SetTips(TipsOf(step));
  if (step == static_cast<int>(CreateStep::Shake)) {
    // No list: the cup rises to be shaken.
    if (auto* view = chooseView.Get()) view->SetActive(false);
    if (auto* node = shakeTips.Get()) node->SetActive(true);
    if (auto* node = yinyin.Get()) node->SetActive(true);
    if (made) {
      // The move is relative: from a local y of 0 the cup rises to 100, and OnShakeEnd takes the
      // same kShakeLift off again. Changing one distance alone would leave the cup off its place.
      engine::DOLocalMoveY(made->transform(), kShakeLift, kShakeSeconds)->SetRelative();
      made->OnShake(mixId);
    }
  } else {
    BuildList();
  }
  // Taps the first entry on the player's behalf, so a cup is on its way in from the start. It
  // needs the entries that BuildList has just made; with an empty list no cup is taken.
  if (step == static_cast<int>(CreateStep::ChooseCup)) {
    auto entries = Entries();
    if (!entries.empty()) entries.front()->OnMonoClick();
    // The cup taken for the player leaves the prompt up: another one may be picked.
    PlayTipsState(kAttentionState);
  }
  UpdatePageStep();
  RefreshPageArrows();
}

// The exact opposite of StepBusy in the header, so a new kind of pending work has to be added to
// both.
bool CreateQuobelPanel::CanLeaveStep() const {
  // Not while a cup is being replaced (there is none for a moment), nor during a pour.
  return canChooseCup && !pouring;
}

bool CreateQuobelPanel::InterceptNext() {
  // Of the possible counts 0, 1 and 2 only 1 is caught: after the second pour the step ends as
  // usual.
  if (step != static_cast<int>(CreateStep::ChooseTea) || pourCount != 1) return false;
  // One tea is not a drink yet: the list comes back for the second.
  SlideList(-kListSlide);
  SetTips(659);
  PlayTipsState(kAttentionState);
  return true;
}

void CreateQuobelPanel::OnListBack() {
  // The shake is done on the cup and has no list for the hand to point at.
  if (step != static_cast<int>(CreateStep::Shake)) ShowGuideHand();
  // The label is optional.
  if (step == static_cast<int>(CreateStep::ChooseTags)) OfferNext();
}

// Expects the list in its normal place. The mask is up and next is withheld only while the list
// slides; the callback undoes both. It reads pouring when the slide ends, not when it starts, so a
// pour still running then keeps next withheld until OnPourEnd offers it.
void CreateQuobelPanel::ListLeaves() {
  if (auto* mask = clickMask.Get()) mask->SetActive(true);
  WithholdNext();
  SlideList(-kListSlide, engine::Action::Lambda(this, [this] {
    if (auto* mask = clickMask.Get()) mask->SetActive(false);
    // During a pour only its end lets the player go on.
    if (!pouring) SetNextLive(true);
    // Both moves are relative. In units of kListSlide the list goes from 0 to -1, jumps by 2 to
    // +1, and the next slide by -1 brings it back to 0 from the right.
    JumpList(2 * kListSlide);
  }));
}

// --- choosing ---------------------------------------------------------------------------

void CreateQuobelPanel::OnChooseItem(int id, int index) {
  // Asked before anything changes, so a refused choice leaves the prompt and the guide hand as
  // they were.
  if (!TakesChoice(id, index)) return;
  PlayTipsState(kAttentionCloseState);
  HideGuideHand();
  Cup* made = cup.Get();
  // Pearls and fruit have no case here because they arrive through OnStartDrag and DropDragItem.
  // Lid, label and straw are only put on the cup; NextStep reads their ids back from it when the
  // step is left.
  switch (static_cast<CreateStep>(step)) {
    case CreateStep::ChooseCup: ChooseCup(id, index); break;
    case CreateStep::ChooseTea: Pour(id); break;
    case CreateStep::ChooseLib:
      HighlightEntry(index);
      if (made) made->ShowCupLid(id);
      OfferNext();
      break;
    case CreateStep::ChooseTags:
      DeskEating::Vibrate();
      HighlightEntry(index);
      if (made) made->ShowTags(id);
      OfferNext();
      break;
    case CreateStep::ChooseStraw:
      HighlightEntry(index);
      if (made) made->ShowStraw(id);
      OfferNext();
      break;
    default: break;
  }
}

// Locks choosing until the new cup has come to rest in CreateCup. Further taps are dropped in the
// meantime, so two swaps cannot overlap and leave two cups on the desk.
void CreateQuobelPanel::ChooseCup(int id, int index) {
  if (!canChooseCup) return;
  canChooseCup = false;
  HighlightEntry(index);
  if (auto* tips = cupTips.Get()) tips->SetActive(false);
  Cup* old = cup.Get();
  if (!old) {
    CreateCup(id, false);
    return;
  }
  // The old cup slides out first and is destroyed at the end of the move; only then is the new one
  // made. Until that moment cup still refers to the old one.
  engine::DOLocalMoveX(old->transform(), kCupLeaveX, kCupSeconds)
      ->SetRelative()
      ->OnComplete(engine::Action::Lambda(this, [this, id] {
        if (Cup* leaving = cup.Get()) engine::Destroy(leaving->gameObject());
        CreateCup(id, true);
      }));
}

// Loads the prefab by id, so id 3 gives Cup3.prefab, and slides it in from x 800 to the middle of
// capNode.
void CreateQuobelPanel::CreateCup(int id, bool replacement) {
  engine::GameObject* go = ResourceFramework::Loader::Instantiate(StringUtility::Format(kCupPath, id), capNode.Get());
  cup = go->GetComponent<Cup>();
  if (Cup* made = cup.Get()) made->Init(id);
  // Set before the tween, which starts from the position the cup has at that time.
  go->transform()->SetLocalPosition({kCupEntryX, 0, 0});
  engine::DOLocalMove(go->transform(), {0, 0, 0}, kCupSeconds)
      ->OnComplete(engine::Action::Lambda(this, [this, replacement] {
        canChooseCup = true;
        // A replacement offers nothing new: the first cup already did, and during the swap
        // CanLeaveStep held the player back through canChooseCup.
        if (!replacement) OfferNext();
        DeskEating::Vibrate();
      }));
}

// --- teas -------------------------------------------------------------------------------

void CreateQuobelPanel::Pour(int id) {
  Cup* made = cup.Get();
  // One tea at a time, two in all.
  if (!made || pouring || pourCount >= 2) return;
  PlayTipsState(kAttentionCloseState);
  // Raised before ListLeaves, whose callback checks it to decide whether next may go live.
  pouring = true;
  ListLeaves();
  ++pourCount;
  ShowPkFrame(false);
  // Taken after the count went up, and captured by the callback, so OnPourEnd knows which of the
  // two pours it closes.
  bool first = pourCount == 1;
  if (first) {
    AnalyticsController::CreateProgressEvent(8, id);
    mixId = id;
    Audio().Play(KorvoSDK::AudioName::daoshui1);
  } else {
    AnalyticsController::CreateProgressEvent(9, id);
    Audio().Play(KorvoSDK::AudioName::daoshui2);
    // On the right mixId is still the first tea's own id. With teas 1 and 2 poured in that order
    // the call is MixId(1, 2), and OnShake later gets the result.
    mixId = DrinkColor::MixId(mixId, id);
  }
  GameMainManager::Instance().AddPlayerChoose(id);
  made->AddWater(id, engine::Action::Lambda(this, [this, first] { OnPourEnd(first); }));
}

void CreateQuobelPanel::OnPourEnd(bool first) {
  // Cleared before next is offered, since CanLeaveStep refuses while it is set.
  pouring = false;
  if (first) {
    // A fresh draw for the second tea.
    ClearChooseList();
    // The new entries are for the second tea and come into view when InterceptNext slides the list
    // back. After the second pour nothing is rebuilt here; NextStep does that for the lids.
    BuildList();
    UpdatePageStep();
    RefreshPageArrows();
  }
  OfferNext();
  // Has to name the clip that Pour started for the same value of first, or the sound of pouring
  // would run on.
  Audio().Stop(first ? KorvoSDK::AudioName::daoshui1 : KorvoSDK::AudioName::daoshui2);
  ShowPkFrame(true);
}

// --- pearls and fruit -------------------------------------------------------------------

void CreateQuobelPanel::OnStartDrag(int id, engine::Vector3 screen) {
  StepRow row = StepRowOf(id);
  auto* root = panelTransform.Get();
  // Refuses an id that the current step does not have and a second drag while one is running.
  // TakesChoice comes last, so it is asked only when the other tests pass.
  if (!row || !root || dragItem || !TakesChoice(id)) return;
  dragItemId = id;
  engine::GameObject* picture = ResourceFramework::Loader::Instantiate(kDragItemPath, root);
  dragItem = picture->transform();
  engine::Vector2 local;
  // The picture is a child of the panel, so the screen point is converted into the panel's local
  // space. If that fails, the picture stays where its prefab puts it.
  if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(root->gameObject()->rectTransform(),
                                                                       {screen.x, screen.y}, local))
    picture->transform()->SetLocalPosition({local.x, local.y, 0});
  // Pearls are carried as their icon and only become single pearls in DropPearls; a fruit is
  // carried with the same picture it has in the cup.
  bool pearls = step == static_cast<int>(CreateStep::ChooseBoba);
  SetPicture(picture, StringUtility::Format(pearls ? kIconPath : kItemPath, row->img));
  // The zone and the scroll view are switched only for the length of the drag; DropDragItem puts
  // both back.
  if (auto* zone = addPos.Get()) zone->gameObject()->SetActive(true);
  // The finger drags the item, not the list under it.
  if (auto* view = scrollRect.Get()) view->SetEnabled(false);
}

void CreateQuobelPanel::Update() {
  engine::Transform* picture = dragItem.Get();
  if (!picture) return;
  // Follows the pointer while the button is held and settles the drag in the frame it is released.
  if (engine::Input::GetMouseButton(0)) {
    engine::Vector2 local;
    if (auto* root = panelTransform.Get();
        root && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(root->gameObject()->rectTransform(),
                                                                                 engine::Input::mousePosition(), local))
      picture->SetLocalPosition({local.x, local.y, 0});
  } else if (engine::Input::GetMouseButtonUp(0)) {
    DropDragItem();
  }
}

// Tests the pointer, not the picture, against the zone. A miss changes nothing on the cup and
// leaves the list in place, so the player can try again.
void CreateQuobelPanel::DropDragItem() {
  StepRow row = StepRowOf(dragItemId);
  auto* zone = addPos.Get();
  bool inside =
      zone && engine::RectTransformUtility::RectangleContainsScreenPoint(zone, engine::Input::mousePosition());
  if (row && inside && cup) {
    if (step == static_cast<int>(CreateStep::ChooseBoba)) DropPearls(row);
    else DropFruit(row);
  }
  if (zone) zone->gameObject()->SetActive(false);
  if (auto* picture = dragItem.Get()) engine::Destroy(picture->gameObject());
  // Cleared explicitly, so that Update stops following and the next OnStartDrag passes its test,
  // whenever the destroyed picture really goes.
  dragItem = nullptr;
  if (auto* view = scrollRect.Get()) view->SetEnabled(true);
}

// Adds the offset in the space of the zone's parent, then goes through world space into parent. A
// zone at (0, 200) with offset (50, -30) gives the point (50, 170) before conversion. Without a
// zone or a parent the result is the parent's origin.
engine::Vector3 CreateQuobelPanel::DropPoint(engine::Vector3 offset, engine::Transform* parent) const {
  auto* zone = addPos.Get();
  auto* zoneParent = zone ? zone->parent() : nullptr;
  if (!zoneParent || !parent) return {};
  engine::Vector3 world = zoneParent->TransformPoint(zone->localPosition() + offset);
  return parent->InverseTransformPoint(world);
}

void CreateQuobelPanel::DropPearls(const StepRow& row) {
  Cup* made = cup.Get();
  engine::Transform* pearlsNode = made ? made->bobaNode.Get() : nullptr;
  // Loaded once and copied for each pearl. If the template or the cup's node is missing, no pearls
  // appear, but the choice is still recorded and the step goes on.
  auto* pearl =
      ResourceFramework::Loader::LoadAsset<engine::ObjectTemplate>(StringUtility::Format(kPearlPath, row->img));
  if (pearlsNode && pearl) {
    int count = engine::Random::Range(8, 10);
    for (int i = 0; i < count; ++i) {
      // Scatters the pearls around the zone's point, up to 150 sideways and 100 up or down, so
      // they do not start in one spot.
      engine::Vector3 offset{static_cast<float>(engine::Random::Range(-150, 150)),
                             static_cast<float>(engine::Random::Range(-100, 100)), 0};
      engine::GameObject* go = engine::Instantiate(*pearl, pearlsNode->gameObject());
      go->transform()->SetLocalPosition(DropPoint(offset, pearlsNode));
      SetPicture(go, StringUtility::Format(kItemPath, row->img));
    }
  }
  PlayTipsState(kAttentionCloseState);
  // Comes before ListLeaves, which withholds next again until the slide is over. In the reverse
  // order next would be live while the list is still moving.
  OfferNext();
  ListLeaves();
  HideGuideHand();
  AnalyticsController::CreateProgressEvent(4, row->id);
  Audio().Play(KorvoSDK::AudioName::fangzhi);
  GameMainManager::Instance().AddPlayerChoose(row->id);
  DeskEating::Vibrate();
}

void CreateQuobelPanel::DropFruit(const StepRow& row) {
  Cup* made = cup.Get();
  if (engine::Transform* parent = made ? made->addNode.Get() : nullptr) {
    engine::GameObject* fruit = ResourceFramework::Loader::Instantiate(kFruitPath, parent);
    // A single fruit needs no scatter, so it lands exactly on the zone's point.
    fruit->transform()->SetLocalPosition(DropPoint({}, parent));
    SetPicture(fruit, StringUtility::Format(kItemPath, row->img));
  }
  HideGuideHand();
  PlayTipsState(kAttentionCloseState);
  // Ahead of ListLeaves for the same reason as in DropPearls.
  OfferNext();
  ListLeaves();
  GameMainManager::Instance().AddPlayerChoose(row->id);
  Audio().Play(KorvoSDK::AudioName::fangzhi);
  DeskEating::Vibrate();
  AnalyticsController::CreateProgressEvent(7, row->id);
}

// --- shake, guide hands, the end --------------------------------------------------------

void CreateQuobelPanel::OnShakeEnd() {
  if (auto* node = shakeTips.Get()) node->SetActive(false);
  if (auto* node = yinyin.Get()) node->SetActive(false);
  if (Cup* made = cup.Get()) engine::DOLocalMoveY(made->transform(), -kShakeLift, kShakeSeconds)->SetRelative();
  PlayTipsState(kAttentionCloseState);
  // Nothing is chosen in this step, so the end of the shake is what offers next.
  OfferNext();
}

// Shown only for the first drink. Tap steps use the still clickHand; drag steps move dragHand from
// startPos to endPos in a loop of 0.3 s rest and 1.7 s travel, 2 s in all.
void CreateQuobelPanel::ShowGuideHand() {
  if (!IsFirstTeaMake()) return;
  bool dragStep = step == static_cast<int>(CreateStep::ChooseBoba) || step == static_cast<int>(CreateStep::ChooseFruit);
  if (!dragStep) {
    if (auto* hand = clickHand.Get()) hand->SetActive(true);
    return;
  }
  auto* hand = dragHand.Get();
  if (!hand) return;
  hand->SetActive(true);
  // Otherwise two loops would pull the same hand about at once.
  if (auto* previous = dragHandSeq.Get()) previous->Kill();
  engine::Vector3 from = startPos ? startPos->localPosition() : hand->transform()->localPosition();
  engine::Vector3 to = endPos ? endPos->localPosition() : from;
  auto* sequence = engine::Tweens::NewSequence();
  // Puts the hand back at the start of each round, including the first, when an earlier loop may
  // have been stopped halfway.
  sequence->AppendCallback(engine::Action::Lambda(hand, [hand, from] { hand->transform()->SetLocalPosition(from); }));
  sequence->AppendInterval(0.3f);
  sequence->Append(engine::DOLocalMove(hand->transform(), to, 1.7f));
  sequence->SetLoops(-1, engine::LoopType::Restart)->SetTarget(hand->transform());
  dragHandSeq = sequence;
}

// The drag loop repeats without end, so it has to be killed here; hiding the hand alone would
// leave it running.
void CreateQuobelPanel::HideGuideHand() {
  MakingPanel::HideGuideHand();
  if (auto* previous = dragHandSeq.Get()) previous->Kill();
  if (auto* hand = dragHand.Get()) hand->SetActive(false);
}

void CreateQuobelPanel::FinishMaking() {
  AnalyticsController::CreateProgressEvent(1301, 0);
  Cup* made = cup.Get();
  if (made) made->CloseAllBox();
  HandOver(made ? made->gameObject() : nullptr, GameMainManager::Instance().createCupNode, {});
  TaskManager::Instance().UpdateDailyTaskData(DailyTaskType::CreateTea, 1);
}
