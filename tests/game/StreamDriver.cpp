#include "StreamDriver.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/panel/PanelController.h"
#include "game/making/ChooseEntry.h"
#include "game/making/CreateQuobelPanel.h"
#include "game/making/Cup.h"
#include "game/making/MakingPanel.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/JumpPanel.h"
#include "game/progression/MainPanel.h"

namespace testing_support {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kMain = "CanvasRoot/CanvasUI/MainPanel/bg";
constexpr const char* kWorkshop = "CanvasRoot/CanvasWindows/CreateQuobelPanelA";
constexpr const char* kNext = "CanvasRoot/CanvasWindows/CreateQuobelPanelA/bg/nextBtnNode/nextStepBtn";
constexpr const char* kSettlement = "CanvasRoot/CanvasWindows/GameEndPanel/bg/bottomNode/";

KorvoSDK::PanelController& Panels() { return KorvoSDK::PanelController::Instance(); }

CreateQuobelPanel* Workshop() { return dynamic_cast<CreateQuobelPanel*>(Panels().GetPanel("CreateQuobelPanel")); }

}  // namespace

StreamDriver::StreamDriver(engine::Engine& engine) : engine_(engine), panel_("CreateQuobelPanel"), workshop_(kWorkshop), next_(kNext) {}

// --- building blocks --------------------------------------------------------------------

void StreamDriver::Frame() {
  engine_.Step(kFrame);
  ++frames_;
}

void StreamDriver::RunFor(double seconds) {
  for (double t = 0; t < seconds; t += kFrame) Frame();
}

bool StreamDriver::WaitFor(const std::function<bool()>& done, double seconds) {
  for (double t = 0; t < seconds; t += kFrame) {
    if (done()) return true;
    Frame();
  }
  return done();
}

void StreamDriver::WaitForOverlay() {
  // The transition overlay takes every touch while it stands, as on the phone.
  WaitFor([] { return engine::FindObjectsOfType<JumpPanel>().empty(); }, 3);
}

void StreamDriver::TapBackdrop() { TapAt({40, static_cast<float>(engine::Screen::height()) - 40}); }

void StreamDriver::TapAt(engine::Vector2 screen) {
  WaitForOverlay();
  engine_.input().InjectPointerDown(0, screen);
  Frame();
  engine_.input().InjectPointerUp(0, screen);
  Frame();
}

void StreamDriver::Tap(const std::string& path) {
  if (engine::GameObject* target = Find(path)) TapAt(CentreOf(target));
}

void StreamDriver::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
  WaitForOverlay();
  engine_.input().InjectPointerDown(0, from);
  Frame();
  for (int i = 1; i <= steps; ++i) {
    engine_.input().InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frame();
  }
  engine_.input().InjectPointerUp(0, to);
  Frame();
}

engine::Vector2 StreamDriver::CentreOf(const engine::GameObject* object) {
  if (!object) return {};
  if (auto* rect = object->rectTransform()) {
    auto r = rect->rect();
    return engine::RectTransformUtility::WorldToScreenPoint(rect->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
  }
  return engine::RectTransformUtility::WorldToScreenPoint(object->transform()->position());
}

MainPanel* StreamDriver::Main() { return dynamic_cast<MainPanel*>(Panels().GetPanel("MainPanel")); }

bool StreamDriver::Fail(std::string why) {
  failure_ = std::move(why);
  return false;
}

// --- the workshop -----------------------------------------------------------------------

int StreamDriver::Step() const {
  auto* workshop = dynamic_cast<MakingPanel*>(Panels().GetPanel(panel_));
  return workshop ? workshop->step : 0;
}

bool StreamDriver::NextTakesTaps() const {
  engine::GameObject* next = Find(next_);
  auto* button = next ? next->GetComponent<engine::Button>() : nullptr;
  return button && button->IsInteractable();
}

void StreamDriver::TapNext() {
  Tap(next_);
  if (whileListMoves) whileListMoves();
}

bool StreamDriver::TapNextAndWaitForStep(int step) {
  if (!WaitFor([this] { return NextTakesTaps(); }, 6)) return Fail("the next button never took taps at step " + std::to_string(Step()));
  TapNext();
  if (!WaitFor([this, step] { return Step() == step && NextTakesTaps(); }, 4) && Step() != step)
    return Fail("step " + std::to_string(step) + " did not come");
  return true;
}

engine::GameObject* StreamDriver::Entry(int index) const {
  engine::GameObject* list = Find(workshop_ + "/bg/chooseView/Viewport/Content");
  return list && index >= 0 && index < list->ChildCount() ? list->GetChild(index) : nullptr;
}

int StreamDriver::EntryId(int index) const {
  engine::GameObject* entry = Entry(index);
  auto* choose = entry ? entry->GetComponent<ChooseEntry>() : nullptr;
  return choose && choose->row ? choose->row->id : 0;
}

int StreamDriver::FreeEntry(int skip) const {
  engine::GameObject* list = Find(workshop_ + "/bg/chooseView/Viewport/Content");
  const int count = list ? list->ChildCount() : 0;
  for (int i = 0; takeOrderedItem && skip == 0 && i < count; ++i) {
    auto* entry = list->GetChild(i)->GetComponent<ChooseEntry>();
    engine::GameObject* mark = list->GetChild(i)->Find(ChooseEntry::kTaskMark);
    if (entry && mark && mark->activeSelf() && !(entry->lockNode && entry->lockNode->activeSelf())) return i;
  }
  // Free entries first; then those an ad unlocks (this player watches them).
  for (bool adsToo : {false, true}) {
    int last = -1, left = skip;
    for (int i = 0; i < count; ++i) {
      auto* entry = list->GetChild(i)->GetComponent<ChooseEntry>();
      if (!entry) continue;
      auto shown = [](const engine::Handle<engine::GameObject>& badge) { return badge.Get() && badge->activeSelf(); };
      const bool free = !shown(entry->lockNode) && !shown(entry->getNode) && !shown(entry->adsNode);
      const bool byAd = !shown(entry->lockNode) && !shown(entry->getNode) && shown(entry->adsNode);
      if (!(free || (adsToo && byAd))) continue;
      last = i;
      if (left-- == 0) return i;
    }
    if (last >= 0) return last;
  }
  return 0;
}

void StreamDriver::ShowEntry(int index) {
  engine::GameObject* viewport = Find(workshop_ + "/bg/chooseView/Viewport");
  for (int page = 0; page < 10 && viewport; ++page) {
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport->rectTransform(), CentreOf(Entry(index)), local);
    auto r = viewport->rectTransform()->rect();
    if (local.x > r.x + 60 && local.x < r.x + r.width - 60) return;
    Tap(workshop_ + (local.x < r.x ? "/bg/chooseView/leftBtn" : "/bg/chooseView/rightBtn"));
    RunFor(0.4);
  }
}

void StreamDriver::TapEntry(int index) {
  ShowEntry(index);
  TapAt(CentreOf(Entry(index)));
}

void StreamDriver::DragEntryIntoCup(int index) {
  ShowEntry(index);
  Drag(CentreOf(Entry(index)), CentreOf(Find(workshop_ + "/bg/endPos")), 12);
}

bool StreamDriver::DropIntoCup(const char* what) {
  // An entry behind an ad unlocks on the first press (the ad) and drops on the next.
  for (int attempt = 0; attempt < 3; ++attempt) {
    DragEntryIntoCup(FreeEntry());
    if (WaitFor([this] { return NextTakesTaps(); }, 1)) return true;
  }
  return Fail(std::string("no ") + what + " went into the cup");
}

bool StreamDriver::MakeTea() {
  if (!WaitFor([] { return Workshop() != nullptr; }, 3)) return Fail("the tea workshop did not open");
  panel_ = "CreateQuobelPanel";
  workshop_ = kWorkshop;
  next_ = kNext;
  CreateQuobelPanel* workshop = Workshop();
  // The first stream's cup comes by itself; later ones are chosen from the list.
  for (int attempt = 0; attempt < 4 && !WaitFor([&] { return workshop->cup && NextTakesTaps(); }, 1.5); ++attempt) {
    WaitForOverlay();
    TapEntry(FreeEntry(attempt));
  }
  if (!WaitFor([&] { return workshop->cup && NextTakesTaps(); }, 3)) return Fail("no cup came in");
  if (!TapNextAndWaitForStep(2)) return false;
  if (!DropIntoCup("pearls")) return false;
  if (!TapNextAndWaitForStep(3)) return false;
  if (!DropIntoCup("fruit")) return false;
  if (!TapNextAndWaitForStep(4)) return false;
  const int firstTea = FreeEntry();
  const int firstTeaId = EntryId(firstTea);
  TapEntry(firstTea);
  if (!WaitFor([&] { return workshop->pourCount == 1 && NextTakesTaps(); }, 6)) return Fail("the first pour did not end");
  TapNext();
  RunFor(0.6);
  // A second tea unlike the first, from a fresh list.
  int secondTea = FreeEntry();
  for (int skip = 1; EntryId(secondTea) == firstTeaId && skip < 10; ++skip) secondTea = FreeEntry(skip);
  TapEntry(secondTea);
  if (!WaitFor([&] { return workshop->pourCount == 2; }, 2)) return Fail("the second tea did not pour");
  if (!TapNextAndWaitForStep(5)) return false;
  TapEntry(FreeEntry());  // the lid
  if (!TapNextAndWaitForStep(6)) return false;
  TapEntry(FreeEntry());  // the label
  if (!TapNextAndWaitForStep(7)) return false;
  Cup* cup = workshop->cup.Get();
  if (!cup) return Fail("the cup went missing before the shake");
  engine::GameObject* front = cup->gameObject()->Find("front");
  const engine::Vector2 at = CentreOf(front ? front : cup->gameObject());
  Drag(at, at + engine::Vector2{400, 0}, 8);
  Drag(at + engine::Vector2{400, 0}, at, 8);
  if (!TapNextAndWaitForStep(8)) return false;
  TapEntry(FreeEntry());  // the straw
  if (!WaitFor([this] { return NextTakesTaps(); }, 4)) return Fail("no straw went in");
  TapNext();
  if (!WaitFor([] { return Panels().IsOpenPanel("CreateCompletePanel"); }, 4)) return Fail("the completion screen did not open");
  return true;
}

// --- the stream -------------------------------------------------------------------------

bool StreamDriver::WaitForRequest() {
  MainPanel* main = Main();
  if (!main) return Fail("no main screen");
  if (!WaitFor([main] {
        engine::Button* button = main->startCreateBtn.Get();
        return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
      }, 15))
    return Fail("the request never opened the make-tea button");
  Tap(std::string(kMain) + "/createBtnNode/startCreateBtn");
  return true;
}

bool StreamDriver::GoLive() {
  // The completion screen hands over to the next-food choice, or offers going live itself.
  const std::string nextFood = "CanvasRoot/CanvasWindows/NextFoodPanel/bg/startBtn";
  const std::string start = "CanvasRoot/CanvasWindows/CreateCompletePanel/bg/startBtn";
  if (!WaitFor([&] { return Panels().IsOpenPanel("NextFoodPanel") || Find(start); }, 4)) return Fail("nothing offered to go live");
  RunFor(0.4);
  Tap(Panels().IsOpenPanel("NextFoodPanel") ? nextFood : start);
  MainPanel* main = Main();
  if (!WaitFor([main] { return main->liveNode && main->liveNode->activeSelf(); }, 4)) return Fail("the eating show did not start");
  return true;
}

bool StreamDriver::DrinkCup(engine::GameObject* cup) {
  MainPanel* main = Main();
  engine::CircleCollider2D* mouth = main ? main->mouseCollider.Get() : nullptr;
  auto* trigger = cup ? cup->GetComponent<engine::CircleCollider2D>() : nullptr;
  if (!mouth || !trigger) return Fail("no mouth or no cup to drink");
  engine::Handle<engine::GameObject> held = cup;
  WaitForOverlay();
  engine::Vector2 pointer = CentreOf(cup);
  engine_.input().InjectPointerDown(0, pointer);
  Frame();
  // Up towards the mouth, then following the straw until it sits on the mouth.
  for (int i = 0; i < 600 && held; ++i) {
    engine::CircleCollider2D* straw = held->GetComponent<engine::CircleCollider2D>();
    if (!straw) break;
    const engine::Vector2 to = engine::RectTransformUtility::WorldToScreenPoint({mouth->worldCenter().x, mouth->worldCenter().y, 0});
    const engine::Vector2 from = engine::RectTransformUtility::WorldToScreenPoint({straw->worldCenter().x, straw->worldCenter().y, 0});
    engine::Vector2 step = to - from;
    const float length = std::sqrt(step.x * step.x + step.y * step.y);
    if (length > 40) step = step * (40 / length);
    pointer = pointer + step;
    engine_.input().InjectPointerMove(0, pointer);
    Frame();
    if (whileDrinking) whileDrinking(i);
  }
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
    for (int i = desk ? MainPanel::kDeskFixedChildren : 0; desk && i < desk->ChildCount() && !next; ++i) {
      auto* cup = desk->GetChild(i)->GetComponent<Cup>();
      if (cup && cup->index != MainPanel::kBonusCupIndex) next = cup->gameObject();
    }
    if (!next) return Fail("no drink left on the desk");
    if (!DrinkCup(next)) return false;
    if (drink == 0 && !DeclineSponsor()) return false;
  }
  return true;
}

bool StreamDriver::DeclineSponsor() {
  if (!WaitFor([] { return Panels().IsOpenPanel("FoodSponsorPanel"); }, 2)) return Fail("no sponsor offer after the first drink");
  RunFor(0.5);
  TapBackdrop();
  if (!WaitFor([] { return !Panels().IsOpenPanel("FoodSponsorPanel"); }, 2)) return Fail("the offer did not close");
  return true;
}

bool StreamDriver::Collect(Payout payout) {
  if (!WaitFor([] { return Panels().IsOpenPanel("GameEndPanel"); }, 6)) return Fail("no settlement after the stream");
  RunFor(0.6);
  Tap(std::string(kSettlement) + (payout == Payout::Single ? "moneyDi" : "getBtn"));
  if (!WaitFor([] { return !Panels().IsOpenPanel("GameEndPanel"); }, 3)) return Fail("the settlement did not close");
  return true;
}

bool StreamDriver::ReturnToHub() {
  if (!WaitForCareerLadder()) return false;
  if (WaitFor([] { return Panels().IsOpenPanel("LevelUpPanel"); }, 0.3)) {
    RunFor(1);
    Tap("CanvasRoot/CanvasWindows/LevelUpPanel/bg");
  }
  MainPanel* main = Main();
  if (!WaitFor([main] { return main->bottomNode && main->bottomNode->activeSelf(); }, 3)) return Fail("the hub did not come back");
  // Back from its second stream the player is asked for a rating once; this one says later.
  if (WaitFor([] { return Panels().IsOpenPanel("PraisePanel"); }, 0.6)) {
    RunFor(0.5);
    Tap("CanvasRoot/CanvasWindows/PraisePanel/bg/closeBtn");
    if (!WaitFor([] { return !Panels().IsOpenPanel("PraisePanel"); }, 2)) return Fail("the rating prompt did not close");
  }
  RunFor(2.5);  // the flying coins land
  return true;
}

bool StreamDriver::WaitForCareerLadder() {
  // A stream that counted toward the career ladder plays it first; it closes by itself.
  if (!Panels().IsOpenPanel("CareeTaskPanel")) return true;
  if (!WaitFor([] { return !Panels().IsOpenPanel("CareeTaskPanel"); }, 12)) return Fail("the career ladder did not close");
  return true;
}

bool StreamDriver::StartNextStream() {
  const int streams = GameMainManager::Instance().LiveNum();
  Tap(std::string(kMain) + "/bottomNode/startBtn");
  if (!WaitFor([streams] { return GameMainManager::Instance().LiveNum() > streams; }, 1))
    return Fail("the start button did not start a stream");
  return true;
}

bool StreamDriver::PlayStream(Payout payout) {
  return WaitForRequest() && MakeTea() && GoLive() && DrinkTheDesk() && Collect(payout) && ReturnToHub();
}

}  // namespace testing_support
