/*
 * Plays the game by injecting pointer events and stepping the engine one fixed frame at a time,
 * then reading panels and scene objects to see what came of it. PlayStream chains the stages of a
 * stream, and each stage waits for its screen with a time limit, acts by tap or drag, and then
 * waits for the result. The workshop part is a loop: FinishWorkshop measures progress,
 * WorkshopStep makes one move, and a lack of progress ends it. UseWorkshop sets the panel name and
 * paths those moves share, so it must name the open workshop first. A stage that fails leaves its
 * reason in failure_ and returns false, which stops the chain.
 */
#include "StreamDriver.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/panel/PanelController.h"
#include "game/making/ChooseEntry.h"
#include "game/making/CreateQuobelPanel.h"
#include "game/making/CreateTangHuItem.h"
#include "game/making/CreateTangHuLuPanel.h"
#include "game/making/Cup.h"
#include "game/making/MakingPanel.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/JumpPanel.h"
#include "game/progression/MainPanel.h"

namespace testing_support {

namespace {

// The fixed step makes every time limit here game time, not wall time: a 3 second wait is about
// 180 frames however fast the machine runs them.
constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kMain = "CanvasRoot/CanvasUI/MainPanel/bg";
constexpr const char* kWorkshop = "CanvasRoot/CanvasWindows/CreateQuobelPanelA";
constexpr const char* kNext = "CanvasRoot/CanvasWindows/CreateQuobelPanelA/bg/nextBtnNode/nextStepBtn";
// Ends in a slash because Collect appends the name of the payout button to it.
constexpr const char* kSettlement = "CanvasRoot/CanvasWindows/GameEndPanel/bg/bottomNode/";

KorvoSDK::PanelController& Panels() { return KorvoSDK::PanelController::Instance(); }

// Null when the panel is absent or is of another class, so callers can use it as a test for the
// tea workshop.
CreateQuobelPanel* Workshop() { return dynamic_cast<CreateQuobelPanel*>(Panels().GetPanel("CreateQuobelPanel")); }

}  // namespace

// The paths start out on the tea workshop, so the list and next button helpers have a target
// before UseWorkshop is first called. The engine is held by reference and must outlive the driver.
StreamDriver::StreamDriver(engine::Engine& engine)
    : engine_(engine), panel_("CreateQuobelPanel"), workshop_(kWorkshop), next_(kNext) {}

// --- building blocks --------------------------------------------------------------------

void StreamDriver::Frame() {
  engine_.Step(kFrame);
  ++frames_;
}

void StreamDriver::RunFor(double seconds) {
  // Rounds up to whole frames: 0.01 seconds still steps one frame, and zero or less steps none.
  for (double t = 0; t < seconds; t += kFrame) Frame();
}

// The condition is tested before each frame, so one that already holds costs no frame.
bool StreamDriver::WaitFor(const std::function<bool()>& done, double seconds) {
  for (double t = 0; t < seconds; t += kFrame) {
    if (done()) return true;
    Frame();
  }
  // The last frame stepped may have fulfilled the condition, so it is tested once more after the
  // time is up.
  return done();
}

void StreamDriver::WaitForOverlay() {
  // The transition overlay takes every touch while it stands, as on the phone; so does an ad.
  WaitFor([] { return engine::FindObjectsOfType<JumpPanel>().empty(); }, 3);
  DismissAd();
}

// Screen y grows upwards, so the height less 40 lies just below the top edge.
void StreamDriver::TapBackdrop() { TapAt({40, static_cast<float>(engine::Screen::height()) - 40}); }

// Press and release each get a frame of their own, so the engine sees the finger down before it
// sees it lifted. The overlay is waited out first, since it would swallow the press.
void StreamDriver::TapAt(engine::Vector2 screen) {
  WaitForOverlay();
  engine_.input().InjectPointerDown(0, screen);
  Frame();
  engine_.input().InjectPointerUp(0, screen);
  Frame();
}

void StreamDriver::Tap(const std::string& path) {
  // A path that finds nothing is skipped without a report. Callers notice through the wait that
  // follows, when the expected change does not come.
  if (engine::GameObject* target = Find(path)) TapAt(CentreOf(target));
}

void StreamDriver::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
  WaitForOverlay();
  engine_.input().InjectPointerDown(0, from);
  Frame();
  // Counts from 1 to steps, so the last move lands exactly on the end point before the release. A
  // drag of 400 pixels in 8 steps moves 50 pixels a frame.
  for (int i = 1; i <= steps; ++i) {
    engine_.input().InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frame();
  }
  engine_.input().InjectPointerUp(0, to);
  Frame();
}

engine::Vector2 StreamDriver::CentreOf(const engine::GameObject* object) {
  // A missing object gives a default point instead of a crash, so callers that need a real target
  // must check for it themselves.
  if (!object) return {};
  if (auto* rect = object->rectTransform()) {
    auto r = rect->rect();
    // The rect is in the object's own space and its origin depends on the pivot, so the middle is
    // worked out there and then transformed. The position alone would give the pivot, which need
    // not be the centre.
    return engine::RectTransformUtility::WorldToScreenPoint(
        rect->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
  }
  return engine::RectTransformUtility::WorldToScreenPoint(object->transform()->position());
}

MainPanel* StreamDriver::Main() { return dynamic_cast<MainPanel*>(Panels().GetPanel("MainPanel")); }

// Returns false so that a step can record its reason and give up in one statement. A later failure
// replaces the earlier text.
bool StreamDriver::Fail(std::string why) {
  failure_ = std::move(why);
  return false;
}

// --- the workshop -----------------------------------------------------------------------

int StreamDriver::Step() const {
  auto* workshop = dynamic_cast<MakingPanel*>(Panels().GetPanel(panel_));
  // 0 stands for no open making panel under the current name.
  return workshop ? workshop->step : 0;
}

std::string StreamDriver::WorkshopState() const {
  std::string out = std::string("next ") + (NextTakesTaps() ? "lit" : "dark");
  auto* workshop = dynamic_cast<MakingPanel*>(Panels().GetPanel(panel_));
  if (engine::GameObject* view = workshop ? workshop->chooseView.Get() : nullptr) {
    out += view->activeInHierarchy()
               ? ", the list at x " + std::to_string(static_cast<int>(view->transform()->localPosition().x))
               : ", no list";
    if (auto* scroll = workshop->scrollRect.Get())
      out += " scrolled to " + std::to_string(scroll->horizontalNormalizedPosition());
  }
  // Both paths share their first 15 characters, so the character at index 15 is the l of leftBtn
  // or the r of rightBtn. Changing the common part of the path means changing that index too.
  for (const char* arrow : {"/bg/chooseView/leftBtn", "/bg/chooseView/rightBtn"})
    if (Find(workshop_ + arrow)) out += std::string(", ") + (arrow[15] == 'l' ? "left" : "right") + " arrow";
  engine::GameObject* list = Find(workshop_ + "/bg/chooseView/Viewport/Content");
  for (int i = 0; list && i < list->ChildCount(); ++i) {
    auto* entry = list->GetChild(i)->GetComponent<ChooseEntry>();
    auto shown = [](const engine::Handle<engine::GameObject>& badge) { return badge.Get() && badge->activeSelf(); };
    out +=
        "; " + std::to_string(EntryId(i)) + " at x " + std::to_string(static_cast<int>(CentreOf(list->GetChild(i)).x));
    if (entry && shown(entry->lockNode)) out += " locked";
    if (entry && shown(entry->getNode)) out += " for coins";
    if (entry && shown(entry->adsNode)) out += " for an ad";
  }
  return out;
}

bool StreamDriver::NextTakesTaps() const {
  engine::GameObject* next = Find(next_);
  auto* button = next ? next->GetComponent<engine::Button>() : nullptr;
  // A missing object or one without a Button counts as not ready, which lets waits use this while
  // a panel is still being built or has gone.
  return button && button->IsInteractable();
}

void StreamDriver::TapNext() {
  Tap(next_);
  // Runs after the two frames of the tap, so the hook sees the list already reacting.
  if (whileListMoves) whileListMoves();
}

engine::GameObject* StreamDriver::Entry(int index) const {
  engine::GameObject* list = Find(workshop_ + "/bg/chooseView/Viewport/Content");
  return list && index >= 0 && index < list->ChildCount() ? list->GetChild(index) : nullptr;
}

int StreamDriver::EntryId(int index) const {
  engine::GameObject* entry = Entry(index);
  auto* choose = entry ? entry->GetComponent<ChooseEntry>() : nullptr;
  // 0 means no entry at that index, or one without a row.
  return choose && choose->row ? choose->row->id : 0;
}

int StreamDriver::FreeEntry(int skip) const {
  engine::GameObject* list = Find(workshop_ + "/bg/chooseView/Viewport/Content");
  const int count = list ? list->ChildCount() : 0;
  // The order's item is preferred only on a first attempt. With skip above 0 the search falls
  // through to the general one, so a retry is not stuck on the same marked entry. A locked entry
  // is passed over even when marked.
  for (int i = 0; takeOrderedItem && skip == 0 && i < count; ++i) {
    auto* entry = list->GetChild(i)->GetComponent<ChooseEntry>();
    engine::GameObject* mark = list->GetChild(i)->Find(ChooseEntry::kTaskMark);
    if (entry && mark && mark->activeSelf() && !(entry->lockNode && entry->lockNode->activeSelf())) return i;
  }
  // Free entries first; then those an ad unlocks (this player watches them).
  for (bool adsToo : {false, true}) {
    // With free entries at 0, 2 and 5, skip 0 gives 0, skip 1 gives 2, and skip 7 runs out and
    // gives 5, the last one seen.
    int last = -1, left = skip;
    for (int i = 0; i < count; ++i) {
      auto* entry = list->GetChild(i)->GetComponent<ChooseEntry>();
      if (!entry) continue;
      auto shown = [](const engine::Handle<engine::GameObject>& badge) { return badge.Get() && badge->activeSelf(); };
      const bool free = !shown(entry->lockNode) && !shown(entry->getNode) && !shown(entry->adsNode);
      const bool byAd = !shown(entry->lockNode) && !shown(entry->getNode) && shown(entry->adsNode);
      // The second round, which lets ad entries in, is reached only when the first found no free
      // entry at all, because otherwise that round has already returned its last match.
      if (!(free || (adsToo && byAd))) continue;
      last = i;
      if (left-- == 0) return i;
    }
    if (last >= 0) return last;
  }
  // Index 0 is also the answer for an empty or missing list. Entry then gives null for it, so the
  // result is not proof that an entry exists.
  return 0;
}

engine::Vector2 StreamDriver::ShowEntry(int index) {
  engine::GameObject* viewport = Find(workshop_ + "/bg/chooseView/Viewport");
  int lastWay = 0;
  // Fallback for when the viewport cannot be found: the entry's own centre, with no paging.
  engine::Vector2 at = CentreOf(Entry(index));
  for (int page = 0; page < 10 && viewport && Entry(index); ++page) {
    // The part of the entry inside the viewport, on the screen.
    auto span = [](const engine::GameObject* object) {
      auto* rect = object->rectTransform();
      const auto r = rect->rect();
      const float left = engine::RectTransformUtility::WorldToScreenPoint(rect->TransformPoint({r.x, r.y, 0})).x;
      const float right =
          engine::RectTransformUtility::WorldToScreenPoint(rect->TransformPoint({r.x + r.width, r.y, 0})).x;
      return std::pair{left, right};
    };
    const auto [viewLeft, viewRight] = span(viewport);
    const auto [left, right] = span(Entry(index));
    // The overlap of entry and viewport. When the entry is wholly outside, to is less than from
    // and the width comes out negative, which fails both size tests below.
    const float from = std::max(left, viewLeft), to = std::min(right, viewRight);
    at = {(from + to) / 2, CentreOf(Entry(index)).y};
    // 120 visible pixels are enough to press, or the whole entry if it is narrower than that.
    if (to - from >= std::min(120.0f, right - left)) return at;
    // With a viewport from 100 to 900, an entry at 860 to 1060 shows 40 pixels and pages right. If
    // that lands it at -20 to 180, it shows 80 and would page left again. That reversal, with more
    // than 30 pixels in sight, settles for the visible part and presses at x 140.
    const int way = right <= viewLeft + 120 ? -1 : 1;
    // Pages that jump past it both ways leave the entry partly in sight: that part is taken.
    if (way == -lastWay && to - from > 30) return at;
    lastWay = way;
    Tap(workshop_ + (way < 0 ? "/bg/chooseView/leftBtn" : "/bg/chooseView/rightBtn"));
    // Lets the list finish sliding, since the next round measures positions on the screen.
    RunFor(0.4);
  }
  return at;
}

void StreamDriver::TapEntry(int index) { TapAt(ShowEntry(index)); }

void StreamDriver::DragEntryIntoCup(int index) { Drag(ShowEntry(index), CentreOf(Find(workshop_ + "/bg/endPos")), 12); }

bool StreamDriver::MakeTea() {
  if (!WaitFor([] { return Workshop() != nullptr; }, 3)) return Fail("the tea workshop did not open");
  // An earlier food workshop may have left its own paths set, so they are put back to the tea's
  // before any step is played.
  UseWorkshop("CreateQuobelPanel");
  if (!FinishWorkshop()) return false;
  if (!WaitFor([] { return Panels().IsOpenPanel("CreateCompletePanel"); }, 4))
    return Fail("the completion screen did not open");
  return true;
}

// Makes one attempt at the current step and reports nothing. Whether it worked shows in Progress
// on the next round of FinishWorkshop. The tea panel must exist, as it is used at once.
void StreamDriver::TeaStep(int step, int tries) {
  CreateQuobelPanel* workshop = Workshop();
  Cup* cup = workshop->cup.Get();
  switch (static_cast<CreateStep>(step)) {
    case CreateStep::ChooseCup:
      // The first stream's cup comes by itself; later ones are chosen from the list.
      if (!WaitFor([&] { return workshop->cup && NextTakesTaps(); }, 1.5)) {
        // The attempt number serves as the skip, so each retry tries a different free cup while
        // there are more to try.
        WaitForOverlay();
        TapEntry(FreeEntry(tries));
      }
      return;
    case CreateStep::ChooseBoba:
    case CreateStep::ChooseFruit:
      // An entry behind an ad unlocks on the first press (the ad) and drops on the next.
      DragEntryIntoCup(FreeEntry());
      WaitFor([this] { return NextTakesTaps(); }, 1);
      return;
    case CreateStep::ChooseTea: {
      // A pour still running from an earlier attempt is waited out, not started again.
      if (workshop->pouring) {
        WaitFor([this] { return NextTakesTaps(); }, 6);
        return;
      }
      // A second tea unlike the first, from the fresh list.
      int tea = FreeEntry();
      // If the first tea had id 3 and the first free entry is 3 again, skip 1 is tried, then 2,
      // until the id differs. The limit of 10 ends the search when nothing else is free.
      for (int skip = 1; workshop->pourCount == 1 && EntryId(tea) == workshop->mixId && skip < 10; ++skip)
        tea = FreeEntry(skip);
      // Remembered before the tap so that the wait needs a new pour to be counted. A lit next
      // button alone could be left from the pour before.
      const int poured = workshop->pourCount;
      TapEntry(tea);
      WaitFor([&] { return workshop->pourCount > poured && NextTakesTaps(); }, 6);
      return;
    }
    case CreateStep::Shake: {
      if (!cup) return;
      engine::GameObject* front = cup->gameObject()->Find("front");
      const engine::Vector2 at = CentreOf(front ? front : cup->gameObject());
      // One stroke of 400 pixels to the right and one back, which ends where it began, so a
      // further attempt starts from the same place.
      Drag(at, at + engine::Vector2{400, 0}, 8);
      Drag(at + engine::Vector2{400, 0}, at, 8);
      WaitFor([this] { return NextTakesTaps(); }, 2);
      return;
    }
    default:  // the lid, the label, the straw
      TapEntry(FreeEntry());
      WaitFor([this] { return NextTakesTaps(); }, 4);
      return;
  }
}

bool StreamDriver::StepDone(int step) const {
  CreateQuobelPanel* workshop = panel_ == "CreateQuobelPanel" ? Workshop() : nullptr;
  // Other workshops have no extra condition: their next button alone decides.
  if (!workshop) return true;
  Cup* cup = workshop->cup.Get();
  // Two teas (next after the first brings the list back for the second), and a label,
  // which is optional.
  if (step == static_cast<int>(CreateStep::ChooseTea)) return workshop->pourCount >= 1;
  // Next can be lit without a label, so the tag id is checked to make this player put one on
  // before leaving the step.
  if (step == static_cast<int>(CreateStep::ChooseTags)) return cup && cup->tagId != 0;
  return true;
}

void StreamDriver::UseWorkshop(const std::string& panel) {
  panel_ = panel;
  // The tea's object in the scene has a trailing A that its panel name lacks, while other
  // workshops use one name for both. Its next button also sits one node deeper, hence the separate
  // path.
  workshop_ = std::string("CanvasRoot/CanvasWindows/") + (panel == "CreateQuobelPanel" ? "CreateQuobelPanelA" : panel);
  next_ = panel == "CreateQuobelPanel" ? kNext : workshop_ + "/bg/nextStepBtn";
}

// The number is only compared with the previous one, never read back. A skewer with progressCount
// 2, three fruits, one uncoated and water filling gives 2000 + 30 + 1 + 2 = 2033.
int StreamDriver::Progress() const {
  if (auto* skewer = dynamic_cast<CreateTangHuLuPanel*>(Panels().GetPanel(panel_))) {
    auto* stick = skewer->skewer.Get();
    return skewer->progressCount * 1000 +
           (stick ? static_cast<int>(stick->Fruits().size()) * 10 + stick->uncoatedCount : 0) +
           (skewer->sugarFilling ? 1 : 0) + (skewer->waterFilling ? 2 : 0) + (skewer->stirring ? 4 : 0);
  }
  // The tea's second pour is a step of its own.
  return Step() * 10 + (Workshop() && panel_ == "CreateQuobelPanel" ? Workshop()->pourCount : 0);
}

bool StreamDriver::FinishWorkshop() {
  int last = -1, tries = 0;
  // The workshop closing is the success condition, so one that is not open at all returns true at
  // once.
  while (Panels().IsOpenPanel(panel_)) {
    const int progress = Progress();
    if (progress != last) tries = 0;
    last = progress;
    const int allowed = panel_ == "CreateTangHuLuPanel" ? kSkewerTries : kStepTries;
    // The count restarts at each change of progress. With 8 tries allowed, attempts 0 to 7 are
    // played on unchanged progress and the ninth round fails.
    if (tries++ >= allowed)
      return Fail(panel_ + " made no progress at step " + std::to_string(Step()) + ": " + WorkshopState());
    WorkshopStep(tries - 1);
  }
  return true;
}

void StreamDriver::WorkshopStep(int tries) {
  WaitForOverlay();
  if (panel_ == "CreateTangHuLuPanel") {
    SkewerStep(tries);
    return;
  }
  const int step = Step();
  // Tested before any choice is made, so a step that is already complete is left and not played a
  // second time.
  if (NextTakesTaps() && StepDone(step)) {
    TapNext();
    // Next moves the step on (or, on the tea's first pour, brings the list back); the new
    // list slides in before anything is chosen from it.
    WaitFor([&] { return !Panels().IsOpenPanel(panel_) || Step() != step || !NextTakesTaps(); }, 4);
    // Running out of time here is normal: next often stays dark until something is chosen. The
    // wait only ends early when the panel closes or next lights up by itself.
    WaitFor([this] { return !Panels().IsOpenPanel(panel_) || NextTakesTaps(); }, 1.4);
    return;
  }
  if (panel_ == "CreateQuobelPanel") TeaStep(step, tries);
  else FoodStep(step, tries);
}

// --- the stream -------------------------------------------------------------------------

bool StreamDriver::WaitForRequest() {
  MainPanel* main = Main();
  if (!main) return Fail("no main screen");
  if (!WaitFor(
          [main] {
            // The button is read anew each frame and must be both shown and interactable, because
            // a tap before that would be lost.
            engine::Button* button = main->startCreateBtn.Get();
            return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
          },
          15))
    return Fail("the request never opened the make-tea button");
  Tap(std::string(kMain) + "/createBtnNode/startCreateBtn");
  return true;
}

bool StreamDriver::GoLive() {
  // The completion screen hands over to the next-food choice, or offers going live itself.
  const std::string nextFood = "CanvasRoot/CanvasWindows/NextFoodPanel/bg/startBtn";
  const std::string start = "CanvasRoot/CanvasWindows/CreateCompletePanel/bg/startBtn";
  if (!WaitFor([&] { return Panels().IsOpenPanel("NextFoodPanel") || Find(start); }, 4))
    return Fail("nothing offered to go live");
  // The choice between the two buttons is made after this pause, so a next-food popup that opens
  // during it is taken in preference to the completion screen's button.
  RunFor(0.4);
  Tap(Panels().IsOpenPanel("NextFoodPanel") ? nextFood : start);
  MainPanel* main = Main();
  if (!WaitFor([main] { return main->liveNode && main->liveNode->activeSelf(); }, 4))
    return Fail("the eating show did not start");
  return true;
}

bool StreamDriver::DrinkCup(engine::GameObject* cup) {
  MainPanel* main = Main();
  engine::CircleCollider2D* mouth = main ? main->mouseCollider.Get() : nullptr;
  auto* trigger = cup ? cup->GetComponent<engine::CircleCollider2D>() : nullptr;
  if (!mouth || !trigger) return Fail("no mouth or no cup to drink");
  // The handle goes empty when the cup is destroyed, which is how the loop and the result learn
  // that it was drunk up.
  engine::Handle<engine::GameObject> held = cup;
  WaitForOverlay();
  engine::Vector2 pointer = CentreOf(cup);
  engine_.input().InjectPointerDown(0, pointer);
  Frame();
  // Up towards the mouth, then following the straw until it sits on the mouth.
  for (int i = 0; i < 600 && held; ++i) {
    engine::CircleCollider2D* straw = held->GetComponent<engine::CircleCollider2D>();
    if (!straw) break;
    const engine::Vector2 to =
        engine::RectTransformUtility::WorldToScreenPoint({mouth->worldCenter().x, mouth->worldCenter().y, 0});
    const engine::Vector2 from =
        engine::RectTransformUtility::WorldToScreenPoint({straw->worldCenter().x, straw->worldCenter().y, 0});
    // The pointer is moved by the gap between the straw's collider and the mouth, not to the mouth
    // itself. That cancels the offset between where the cup is gripped and where the straw is, and
    // measuring again each frame corrects for any lag.
    engine::Vector2 step = to - from;
    const float length = std::sqrt(step.x * step.x + step.y * step.y);
    // Keeps the finger to 40 pixels a frame. A gap of (300, 400) is 500 long, so it is scaled by
    // 0.08 to a move of (24, 32).
    if (length > 40) step = step * (40 / length);
    pointer = pointer + step;
    engine_.input().InjectPointerMove(0, pointer);
    Frame();
    if (whileDrinking) whileDrinking(i);
  }
  // The finger is lifted on success and failure alike, so no press is left over for the next
  // gesture.
  engine_.input().InjectPointerUp(0, pointer);
  Frame();
  return held ? Fail("a cup was never drunk up") : true;
}

bool StreamDriver::DrinkTheDesk() {
  MainPanel* main = Main();
  // A request that paid a dress offers it 1 s into the show: this player does not wear it.
  RunFor(1.2);
  if (Panels().IsOpenPanel("NewDressGetPanel")) {
    TapBackdrop();
    WaitFor([] { return !Panels().IsOpenPanel("NewDressGetPanel"); }, 2);
  }
  for (int drink = 0; drink < MainPanel::kDeskItemCount; ++drink) {
    engine::GameObject* next = nullptr;
    engine::GameObject* desk = main && main->desk ? main->desk->gameObject() : nullptr;
    // The desk is searched again for each drink, as the last cup is gone by then. The fixed
    // children at the front are skipped and the bonus cup is not counted as a drink.
    for (int i = desk ? MainPanel::kDeskFixedChildren : 0; desk && i < desk->ChildCount() && !next; ++i) {
      auto* cup = desk->GetChild(i)->GetComponent<Cup>();
      if (cup && cup->index != MainPanel::kBonusCupIndex) next = cup->gameObject();
    }
    if (!next) return Fail("no drink left on the desk");
    if (!DrinkCup(next)) return false;
    // The offer comes after the first drink and has to be closed before the second cup can be
    // reached.
    if (drink == 0 && !DeclineSponsor()) return false;
  }
  return true;
}

bool StreamDriver::DeclineSponsor() {
  // Here a missing offer is a failure, unlike the optional popups in ReturnToHub.
  if (!WaitFor([] { return Panels().IsOpenPanel("FoodSponsorPanel"); }, 2))
    return Fail("no sponsor offer after the first drink");
  RunFor(0.5);
  TapBackdrop();
  if (!WaitFor([] { return !Panels().IsOpenPanel("FoodSponsorPanel"); }, 2)) return Fail("the offer did not close");
  return true;
}

bool StreamDriver::Collect(Payout payout) {
  if (!WaitFor([] { return Panels().IsOpenPanel("GameEndPanel"); }, 6)) return Fail("no settlement after the stream");
  RunFor(0.6);
  // Single taps moneyDi, and the other payout taps getBtn.
  Tap(std::string(kSettlement) + (payout == Payout::Single ? "moneyDi" : "getBtn"));
  if (!WaitFor([] { return !Panels().IsOpenPanel("GameEndPanel"); }, 3)) return Fail("the settlement did not close");
  return true;
}

bool StreamDriver::ReturnToHub() {
  if (!WaitForCareerLadder()) return false;
  // The level-up notice is optional, so a short wait that runs out is no failure. The career
  // ladder is waited for first because it plays before the notice.
  if (WaitFor([] { return Panels().IsOpenPanel("LevelUpPanel"); }, 0.3)) {
    RunFor(1);
    Tap("CanvasRoot/CanvasWindows/LevelUpPanel/bg");
  }
  MainPanel* main = Main();
  // The bottom node being active is taken as the sign that the hub is back.
  if (!WaitFor([main] { return main->bottomNode && main->bottomNode->activeSelf(); }, 3))
    return Fail("the hub did not come back");
  // Back from its second stream the player is asked for a rating once; this one says later.
  if (WaitFor([] { return Panels().IsOpenPanel("PraisePanel"); }, 0.6)) {
    RunFor(0.5);
    Tap("CanvasRoot/CanvasWindows/PraisePanel/bg/closeBtn");
    if (!WaitFor([] { return !Panels().IsOpenPanel("PraisePanel"); }, 2))
      return Fail("the rating prompt did not close");
  }
  RunFor(2.5);  // the flying coins land
  return true;
}

bool StreamDriver::WaitForCareerLadder() {
  // A stream that counted toward the career ladder plays it first; it closes by itself.
  if (!Panels().IsOpenPanel("CareeTaskPanel")) return true;
  if (!WaitFor([] { return !Panels().IsOpenPanel("CareeTaskPanel"); }, 12))
    return Fail("the career ladder did not close");
  return true;
}

bool StreamDriver::StartNextStream() {
  // Read before the tap, so that only a count that grows past it proves the button worked.
  const int streams = GameMainManager::Instance().LiveNum();
  Tap(std::string(kMain) + "/bottomNode/startBtn");
  if (!WaitFor([streams] { return GameMainManager::Instance().LiveNum() > streams; }, 1))
    return Fail("the start button did not start a stream");
  return true;
}

bool StreamDriver::PlayStream(Payout payout) {
  // The chain stops at the first stage that returns false, so failure_ holds that stage's reason
  // and no later stage acts on the wrong screen.
  return WaitForRequest() && MakeTea() && GoLive() && DrinkTheDesk() && Collect(payout) && ReturnToHub();
}

}  // namespace testing_support
