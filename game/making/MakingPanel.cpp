/*
 * Runs a workshop as a counter of steps, with the choice list's x position telling what the player
 * may do. FindSharedNodes has to run before BindSharedButtons and ShowDress, because both work on
 * the handles it fills. A tap on next goes through OnClickNext, which moves the count on and lets
 * ChangeStepWithSlide call the workshop's NextStep and, once the list is home, OnListBack. Choices
 * are taken only while the list stands at its home x and was built for the current step. A node
 * missing from the layout leaves a null handle, and the code here tests for that before using it.
 */
#include "game/making/MakingPanel.h"

#include <algorithm>
#include <cmath>

#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/LocalizationManager.h"
#include "engine/assets/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Layout.h"
#include "framework/EventCenter.h"
#include "framework/StringUtility.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "framework/resource/Loader.h"
#include "framework/ui/GameAssetPath.h"
#include "framework/ui/Tools.h"
#include "game/making/ChooseBobaItem.h"
#include "game/making/ChooseEntry.h"
#include "game/making/ChooseItem.h"
#include "game/progression/CommonManager.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "services/ads/AdsController.h"

namespace {

// Each number is used twice: as the index into skinConfig and as the type passed to GetDressId.
constexpr int kDeskDress = 2;
constexpr int kWallpaperDress = 3;
constexpr float kPageSeconds = 0.3f;
constexpr float kProgressSeconds = 0.3f;

template <class T>
engine::Handle<T> ComponentAt(const MakingPanel& panel, const std::string& path) {
  engine::GameObject* node = panel.Node(path);
  return node ? node->GetComponent<T>() : nullptr;
}

// Puts the picture of the worn dress on the target. Without an image, a table for the type or a
// row for the worn id, the target keeps the picture it has. With kDeskPath, an img of 7 loads
// "Assets/Quobel/UI/Items/desk/7.png".
void ShowDressPicture(const engine::Handle<engine::Image>& target, int dressType, const char* pathFormat) {
  auto* image = target.Get();
  const auto& tables = GameTableManager::Instance().skinConfig;
  if (!image || dressType >= static_cast<int>(tables.size()) || !tables[static_cast<std::size_t>(dressType)]) return;
  auto row = tables[static_cast<std::size_t>(dressType)]->GetSkinChangeExcelItem(
      GameMainManager::Instance().GetDressId(dressType));
  if (!row) return;
  image->sprite =
      ResourceFramework::Loader::LoadAsset<engine::Sprite>(KorvoSDK::StringUtility::Format(pathFormat, row->img));
}

}  // namespace

// A partly filled page counts as a whole one: 862 gives 1 page, 863 gives 2, and a width of 0
// gives 0.
int MakingPanel::PageCount(float contentWidth) { return static_cast<int>(std::ceil(contentWidth / kPageWidth)); }

// Scroll positions run from 0 to 1, so n pages have n - 1 steps between them: 2586 wide is 3 pages
// and a step of 0.5, stopping at 0, 0.5 and 1.
float MakingPanel::PageStepFor(float contentWidth) {
  int pages = PageCount(contentWidth);
  // An empty list is one page too: no arrows.
  return pages <= 1 ? 0.0f : 1.0f / static_cast<float>(pages - 1);
}

bool MakingPanel::IsFirstTeaMake() { return GameMainManager::Instance().CreateTeaNum() <= 1; }

engine::GameObject* MakingPanel::Node(const std::string& path) const {
  auto* root = panelTransform.Get();
  return root ? root->gameObject()->Find(path) : nullptr;
}

void MakingPanel::FindSharedNodes(const std::string& nextPath) {
  chooseView = Node("bg/chooseView");
  if (auto* view = chooseView.Get()) {
    // Home is wherever the list stands at this moment, so this must run before any slide;
    // ListInPlace measures against it.
    listHomeX_ = view->transform()->localPosition().x;
    listGroup_ = view->GetComponent<engine::CanvasGroup>();
    // LateUpdate switches taps on and off through this group, so a list whose layout has none gets
    // one.
    if (!listGroup_) listGroup_ = view->AddComponent<engine::CanvasGroup>();
  }
  scrollRect = ComponentAt<engine::ScrollRect>(*this, "bg/chooseView");
  if (auto* node = Node("bg/chooseView/Viewport/Content")) content = node->rectTransform();
  leftBtn = ComponentAt<engine::Button>(*this, "bg/chooseView/leftBtn");
  rightBtn = ComponentAt<engine::Button>(*this, "bg/chooseView/rightBtn");
  nextBtn = ComponentAt<engine::Button>(*this, nextPath);
  nextAnim = ComponentAt<engine::Animator>(*this, nextPath);
  tipsText = ComponentAt<engine::Text>(*this, "bg/tips");
  tipsAnim = ComponentAt<engine::Animator>(*this, "bg/tips");
  moneyText = ComponentAt<engine::Text>(*this, "bg/moneyNode/num");
  tipsBtn = ComponentAt<engine::Button>(*this, "bg/tipsBtn");
  progressBar = ComponentAt<engine::Image>(*this, "bg/progressNode/bar");
  bgImage = ComponentAt<engine::Image>(*this, "bg");
  deskImage = ComponentAt<engine::Image>(*this, "bg/desk");
  clickHand = Node("bg/clickHand");
  if (auto* node = Node("bg/capNode")) capNode = node->transform();
  clickMask = Node("bg/clickMask");
}

void MakingPanel::BindSharedButtons() {
  if (auto* b = leftBtn.Get()) b->onClick.AddListener(this, &MakingPanel::OnClickLeft);
  if (auto* b = rightBtn.Get()) b->onClick.AddListener(this, &MakingPanel::OnClickRight);
  if (auto* b = nextBtn.Get()) {
    b->onClick.AddListener(this, &MakingPanel::OnClickNext);
    // Calling this with the button's own state changes only the look: a button the layout starts
    // as inert is drawn gray from the beginning.
    SetNextLive(b->interactable);
  }
  if (auto* b = tipsBtn.Get()) b->onClick.AddListener(this, &MakingPanel::OnClickTaskTips);
  // A swipe moves the list as paging does; the arrows follow it.
  if (auto* view = scrollRect.Get())
    view->onValueChanged.AddLambda(this, [this](engine::Vector2) { RefreshPageArrows(); });
}

void MakingPanel::Awake() {
  KorvoSDK::EventCenter::AddListener(GameEvent::OnMoneyChange, this, &MakingPanel::RefreshMoney);
}

// Takes back exactly what Awake registered, so that a money change after the panel is gone does
// not call into it.
void MakingPanel::OnDestroy() {
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnMoneyChange, this, &MakingPanel::RefreshMoney);
}

void MakingPanel::ShowDress() {
  ShowDressPicture(deskImage, kDeskDress, kDeskPath);
  ShowDressPicture(bgImage, kWallpaperDress, kBgPath);
}

// --- choice list ---------------------------------------------------------------------

void MakingPanel::ClearChooseList() {
  auto* parent = content.Get();
  if (!parent) return;
  // Counting down keeps the remaining indexes valid even when a destroyed child leaves its parent
  // at once.
  for (int i = parent->gameObject()->ChildCount() - 1; i >= 0; --i) engine::Destroy(parent->gameObject()->GetChild(i));
}

// Adds to whatever the content already holds, so a fresh list needs ClearChooseList first. Null
// rows are skipped and take up no index.
void MakingPanel::RefreshChooseList(const std::vector<StepRow>& rows, bool dragEntries) {
  if (auto* view = chooseView.Get()) view->SetActive(true);
  auto* parent = content.Get();
  if (!parent) return;
  // Ties these entries to the step they were built for. Once step moves on, OffersChoice refuses
  // them until the list is built again.
  listStep_ = step;
  const char* templatePath =
      dragEntries ? KorvoSDK::GameAssetPath::ChooseBobaItem : KorvoSDK::GameAssetPath::ChooseItem;
  for (const StepRow& row : rows) {
    if (!row) continue;
    engine::GameObject* entry = ResourceFramework::Loader::Instantiate(templatePath, parent);
    if (dragEntries) {
      if (auto* item = entry->GetComponent<ChooseBobaItem>()) item->Init(row);
    } else if (auto* item = entry->GetComponent<ChooseItem>()) {
      item->Init(row, parent->gameObject()->ChildCount() - 1);
    }
  }
}

std::vector<ChooseItem*> MakingPanel::Entries() const {
  std::vector<ChooseItem*> entries;
  if (auto* parent = content.Get())
    for (auto& child : parent->gameObject()->children())
      if (auto* item = child->GetComponent<ChooseItem>(); item && !child->IsDestroyed()) entries.push_back(item);
  return entries;
}

// The index counts tap entries only. One out of range, such as -1, just turns every highlight off.
void MakingPanel::HighlightEntry(int index) {
  auto entries = Entries();
  for (auto* entry : entries) entry->OnChoose(false);
  if (index >= 0 && index < static_cast<int>(entries.size())) entries[static_cast<std::size_t>(index)]->OnChoose(true);
}

bool MakingPanel::ListMoving() const {
  auto* view = chooseView.Get();
  return view && engine::Tweens::IsTweening(view->transform());
}

// The tolerance of one unit absorbs the rounding that relative slides leave behind.
bool MakingPanel::ListInPlace() const { return chooseView && !ListMoving() && std::abs(ListX() - listHomeX_) < 1; }

bool MakingPanel::OffersChoice() const { return ListInPlace() && listStep_ == step && !StepBusy(); }

// The index here is the place among the children that are not destroyed, so entries on their way
// out do not shift the count: with one destroyed child before A and B, B is at 1.
bool MakingPanel::TakesChoice(int id, int index) const {
  if (!OffersChoice()) return false;
  auto* parent = content.Get();
  if (!parent) return false;
  int position = 0;
  for (auto& child : parent->gameObject()->children()) {
    if (child->IsDestroyed()) continue;
    auto* entry = child->GetComponent<ChooseEntry>();
    if (entry && entry->row && entry->row->id == id && (index < 0 || index == position)) return true;
    ++position;
  }
  return false;
}

// Checked every frame rather than at each slide's start and end, so no path that moves the list
// has to remember to switch its taps.
void MakingPanel::LateUpdate() {
  if (auto* group = listGroup_.Get()) group->blocksRaycasts = ListInPlace();
}

// --- paging ---------------------------------------------------------------------------

void MakingPanel::UpdatePageStep() {
  auto* parent = content.Get();
  if (!parent) return;
  // The new entries widen the content only when the layout runs; without forcing it here, the
  // width read next could still be that of the previous list.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
  pageStep = PageStepFor(parent->rect().width);
  if (auto* view = scrollRect.Get()) view->SetHorizontalNormalizedPosition(0);
}

void MakingPanel::RefreshPageArrows() {
  float position = scrollRect ? scrollRect->horizontalNormalizedPosition() : 0;
  // The margins near both ends let a scroll that stops slightly short count as having arrived. A
  // pageStep of 0 hides both arrows.
  if (auto* b = rightBtn.Get()) b->gameObject()->SetActive(position < 0.95f && pageStep != 0);
  if (auto* b = leftBtn.Get()) b->gameObject()->SetActive(position > 0.1f && pageStep != 0);
}

void MakingPanel::OnClickLeft() { PageBy(-pageStep, leftBtn); }
void MakingPanel::OnClickRight() { PageBy(pageStep, rightBtn); }

void MakingPanel::PageBy(float delta, engine::Handle<engine::Button> button) {
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::putong);
  auto* view = scrollRect.Get();
  if (!view) return;
  // The tapped arrow stays off until the scroll ends, so quick taps do not start a second scroll
  // from a position halfway between pages.
  if (auto* b = button.Get()) b->interactable = false;
  // After a swipe the list may stand between pages: from 0.8 a step of 0.5 would reach 1.3 and is
  // held at 1.
  float to = std::clamp(view->horizontalNormalizedPosition() + delta, 0.0f, 1.0f);
  engine::DOHorizontalNormalizedPos(view, to, kPageSeconds)->OnComplete(engine::Action::Lambda(this, [this, button] {
    RefreshPageArrows();
    if (auto* b = button.Get()) b->interactable = true;
  }));
}

// --- next step ------------------------------------------------------------------------

void MakingPanel::OfferNext() {
  if (auto* anim = nextAnim.Get()) anim->Play(kAttentionState);
  SetNextLive(true);
}

void MakingPanel::WithholdNext() { SetNextLive(false); }

void MakingPanel::SetNextLive(bool live) {
  auto* b = nextBtn.Get();
  if (!b) return;
  b->interactable = live;
  // Gray says "not yet" at a glance, the way every inert button of the game does.
  if (auto* image = b->gameObject()->GetComponent<engine::Image>())
    image->material = live ? nullptr : KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().GetUIGray();
}

void MakingPanel::SetTips(int term) {
  if (auto* text = tipsText.Get()) text->SetText(engine::LocalizationManager::Instance().GetTranslation(term));
}

void MakingPanel::PlayTipsState(const char* state) {
  if (auto* anim = tipsAnim.Get()) anim->Play(state);
}

float MakingPanel::ListX() const {
  auto* view = chooseView.Get();
  return view ? view->transform()->localPosition().x : 0;
}

void MakingPanel::JumpList(float dx) {
  if (auto* view = chooseView.Get()) {
    auto p = view->transform()->localPosition();
    view->transform()->SetLocalPosition({p.x + dx, p.y, p.z});
  }
}

// The distance is relative to where the list stands now. Without a list nothing slides and the
// follow-up action never runs.
void MakingPanel::SlideList(float dx, engine::Action then) {
  auto* view = chooseView.Get();
  if (!view) return;
  auto* slide = engine::DOLocalMoveX(view->transform(), dx, kSlideSeconds)->SetRelative();
  if (then.IsSet()) slide->OnComplete(std::move(then));
}

void MakingPanel::OnClickNext() {
  // Not while the list is on its way: the step it brings has not been offered yet.
  if (!CanLeaveStep() || ListMoving()) return;
  // The workshop's hook is asked first, so the shared switch is read only in workshops that want
  // an ad here.
  if (InsertOnNext() && CommonManager::Instance().GetNextBtnNeedInsert())
    AdsController::PlayInsertAd(kNextInsertPlacement);
  HideGuideHand();
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::putong);
  if (auto* anim = nextAnim.Get()) anim->Play(kAttentionCloseState);
  WithholdNext();
  // The button is already withheld by now. A workshop that answers true stays on the same step and
  // must call OfferNext itself before the player can go on.
  if (InterceptNext()) return;
  // Comes before the count moves, because ProgressFill answers for the step being left.
  if (auto* bar = progressBar.Get()) engine::DOFillAmount(bar, ProgressFill(), kProgressSeconds);
  ++step;
  ChangeStepWithSlide();
}

// Brings the list in from the right with the new step's entries. NextStep runs while the list is
// out of sight, so the player does not see it being rebuilt.
void MakingPanel::ChangeStepWithSlide() {
  auto listBack = engine::Action::Lambda(this, [this] { OnListBack(); });
  // The list is already parked on the right, so only the way in is left: from 1100 beyond home,
  // one slide of -1100 ends at home.
  if (ListX() > kListOutOfSight) {
    NextStep();
    SlideList(-kListSlide, listBack);
    return;
  }
  auto* view = chooseView.Get();
  // With no list to slide, the step changes at once and OnListBack is not called.
  if (!view) {
    NextStep();
    return;
  }
  if (auto* mask = clickMask.Get()) mask->SetActive(true);
  auto* sequence = engine::Tweens::NewSequence();
  // Targets the list, so the list counts as moving for the whole exchange.
  sequence->SetLink(this)->SetTarget(view->transform());
  sequence->Append(engine::DOLocalMoveX(view->transform(), -kListSlide, kSlideSeconds)->SetRelative());
  sequence->AppendCallback(engine::Action::Lambda(this, [this] {
    // From home at 0 the list has slid to -1100; the jump of 2200 puts it at 1100, and the last
    // slide of -1100 brings it back to 0. The three moves must add up to nothing, or the list
    // would drift with each step and ListInPlace would fail.
    JumpList(2 * kListSlide);
    if (auto* mask = clickMask.Get()) mask->SetActive(false);
    NextStep();
  }));
  sequence->AppendInterval(kSlideSeconds);
  sequence->Append(engine::DOLocalMoveX(view->transform(), -kListSlide, kSlideSeconds)->SetRelative());
  sequence->OnComplete(listBack);
}

// --- money, task tip, guide hand ------------------------------------------------------

void MakingPanel::RefreshMoney() {
  if (auto* text = moneyText.Get()) text->SetText(std::to_string(GameMainManager::Instance().PlayerMoney()));
}

void MakingPanel::OnClickTaskTips() {
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::putong);
  KorvoSDK::PanelController::Instance().OpenByName("TaskTipsNode");
}

// Shows nothing by default; a workshop with a guide hand overrides it.
void MakingPanel::ShowGuideHand() {}

void MakingPanel::HideGuideHand() {
  if (auto* hand = clickHand.Get()) hand->SetActive(false);
}

// --- hand-over ------------------------------------------------------------------------

void MakingPanel::HandOver(engine::GameObject* made, engine::Handle<engine::GameObject>& field,
                           KorvoSDK::PanelArgs completeArgs) {
  // The food is moved out of this panel before the panel closes, so that it does not go away with
  // it. Without any food the field is cleared and the completion screen still opens.
  if (made) {
    engine::GameObject* effects = engine::GameObject::FindGlobal("CanvasRoot/CanvasEffect");
    made->SetParent(effects, true);
    made->SetActive(false);
  }
  field = made;
  auto& panels = KorvoSDK::PanelController::Instance();
  panels.Close(PanelName());
  panels.OpenByName("CreateCompletePanel", std::move(completeArgs));
}
