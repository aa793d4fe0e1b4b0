// The stream driver's way back to the main screen from wherever a player left the game: an
// ad is sat through, popups are closed by their backdrops, a workshop is finished, the show
// is eaten up, the settlement collected, and a mode left by its own way out.
#include <algorithm>

#include "StreamDriver.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/panel/PanelController.h"
#include "game/making/CreateQuobelPanel.h"
#include "game/making/Cup.h"
#include "game/modes/CanteenEatPanel.h"
#include "game/modes/FoodType.h"
#include "game/modes/FoodType1.h"
#include "game/modes/FoodType5.h"
#include "game/modes/PKChooseFoodItem.h"
#include "game/progression/DrawPanel.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/JumpPanel.h"
#include "game/progression/MainPanel.h"
#include "services/feedback/FeedBackPanel.h"
#include "services/platform/StandInAdScreen.h"

namespace testing_support {

namespace {

KorvoSDK::PanelController& Panels() { return KorvoSDK::PanelController::Instance(); }

constexpr const char* kWorkshops[] = {"CreateQuobelPanel", "CreateHamburgerPanel", "CreatePizzaPanel",
                                      "CreateTangHuLuPanel"};

// A popup and the way a player closes it.
struct Exit {
  const char* panel;
  const char* path;  // below the layout root; "black" is the backdrop
};
constexpr Exit kPopupExits[] = {
    {"PKEndGiftNode", "bg/startBtn"},
    {"TaskTipsNode", "black"},
    {"GetRewardPanel", "bg/startCreateBtn"},
    {"BuyPanel", "black"},
    {"PKUnlockScenePanel", "bg/startBtn"},
    {"NewDressGetPanel", "black"},
    {"LevelUpPanel", "bg"},
    {"PraisePanel", "bg/closeBtn"},
    {"SettingPanel", "black"},
    {"ChangeNamePanel", "black"},
    {"DrawPanel", "black"},
    {"GiftPanel", "black"},
    {"DailyTaskPanel", "black"},
    {"NewTaskGetMoney", "bg/continueBtn"},
    {"NewTaskGetDress", "black"},
    {"NewTaskPanel", "black"},
    {"CareeTaskPanel", "black"},
    {"KiromaGetPanel", "bg/dessNode"},
    {"KiromaPanel", "black"},
    {"DressPanel", "black"},
    {"FoodSponsorPanel", "black"},
};

StandInAdScreen* FullscreenAd() {
  for (auto* ad : engine::FindObjectsOfType<StandInAdScreen>())
    if (ad->closeBtn) return ad;
  return nullptr;
}

}  // namespace

engine::GameObject* StreamDriver::Root(const std::string& panel) {
  auto* open = Panels().GetPanel(panel);
  return open && open->panelTransform ? open->panelTransform->gameObject() : nullptr;
}

engine::GameObject* StreamDriver::In(const std::string& panel, const std::string& path) {
  engine::GameObject* root = Root(panel);
  return root ? root->Find(path) : nullptr;
}

bool StreamDriver::AtMainScreen() {
  MainPanel* main = Main();
  if (!main || main->StreamActive() || main->inMode || !main->bottomNode || !main->bottomNode->activeSelf())
    return false;
  if (!engine::FindObjectsOfType<JumpPanel>().empty() || FullscreenAd() ||
      !engine::FindObjectsOfType<FeedBackPanel>().empty())
    return false;
  return OpenScreenNames().empty();
}

std::vector<std::string> StreamDriver::OpenScreenNames() {
  std::vector<std::string> out;
  for (const auto& [name, panel] : Panels().panels)
    if (panel && name != "MainPanel") out.push_back(name);
  return out;
}

std::string StreamDriver::OpenScreens() {
  std::string out;
  for (const std::string& name : OpenScreenNames()) {
    out += (out.empty() ? "" : ", ") + name;
    // A screen that is open but cannot be seen or touched.
    engine::GameObject* root = Root(name);
    if (!root || !root->activeInHierarchy()) out += " (hidden)";
    else if (engine::CanvasGroup::EffectiveAlpha(root) <= 0.01f) out += " (transparent)";
    else if (!engine::CanvasGroup::AllowsRaycasts(root)) out += " (lets touches through)";
  }
  if (MainPanel* main = Main())
    out += std::string(out.empty() ? "" : ", ") + "MainPanel (" +
           (main->StreamActive() ? "in a stream"
            : main->inMode       ? "in a mode"
                                 : "hub") +
           ")";
  if (FullscreenAd()) out += ", a full-screen ad";
  if (!engine::FindObjectsOfType<JumpPanel>().empty()) out += ", the transition overlay";
  return out;
}

void StreamDriver::DismissAd() {
  if (!FullscreenAd()) return;
  // Past its reward it closes by itself, or is closed by its button.
  if (WaitFor([] { return FullscreenAd() == nullptr; }, 5)) return;
  StandInAdScreen* ad = FullscreenAd();
  const engine::Vector2 at = CentreOf(ad->closeBtn->gameObject());
  engine_.input().InjectPointerDown(0, at);
  Frame();
  engine_.input().InjectPointerUp(0, at);
  Frame();
  RunFor(0.6);
}

bool StreamDriver::TapBackdrop(const std::string& panel) {
  engine::GameObject* black = In(panel, "black");
  if (!black || !black->activeInHierarchy()) return false;
  // Away from the window: a corner or an edge where the backdrop is what the finger meets.
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  for (engine::Vector2 at : {engine::Vector2{40, h - 300}, engine::Vector2{w - 40, h - 300}, engine::Vector2{40, 300},
                             engine::Vector2{w - 40, 300}, engine::Vector2{40, h / 2}, engine::Vector2{w / 2, 250}}) {
    engine::GameObject* hit = engine::EventSystem::current().Raycast(at);
    if (hit == black || (hit && hit->IsChildOf(black))) {
      TapAt(at);
      return true;
    }
  }
  return false;
}

std::string StreamDriver::TopScreen() {
  // What the middle of the screen shows belongs to the topmost screen (popups cover it all).
  const engine::Vector2 middle{static_cast<float>(engine::Screen::width()) / 2,
                               static_cast<float>(engine::Screen::height()) / 2};
  engine::GameObject* hit = engine::EventSystem::current().Raycast(middle);
  for (const std::string& name : OpenScreenNames())
    if (engine::GameObject* root = Root(name); root && hit && (hit == root || hit->IsChildOf(root))) return name;
  return {};
}

bool StreamDriver::CloseTopPopup() {
  // The feedback form stands over every screen.
  for (auto* form : engine::FindObjectsOfType<FeedBackPanel>()) {
    if (form->returnBtn) TapAt(CentreOf(form->returnBtn->gameObject()));
    RunFor(0.6);
    return true;
  }
  // A popup under another screen (a settlement that opened over it) waits for that one.
  const std::string top = TopScreen();
  for (auto [panel, path] : kPopupExits) {
    if (!Panels().IsOpenPanel(panel) || (!top.empty() && top != panel)) continue;
    if (auto* wheel = dynamic_cast<DrawPanel*>(Panels().GetPanel(panel)); wheel && wheel->isRotating) {
      RunFor(1);  // a turning wheel stops and pays by itself
      return true;
    }
    if (std::string(path) == "black") {
      if (!TapBackdrop(panel)) RunFor(0.5);
    } else if (std::string(path) == "bg/dessNode") {
      engine::GameObject* choices = In(panel, path);
      if (choices && choices->ChildCount() > 0) Tap(choices->GetChild(0)->Path() + "/getBtn");
    } else if (engine::GameObject* exit = In(panel, path); exit && Live(exit)) {
      TapAt(CentreOf(exit));
    } else {
      RunFor(0.5);  // it opens, or its button comes
    }
    WaitFor([panel] { return !Panels().IsOpenPanel(panel); }, 1.5);
    return true;
  }
  return false;
}

bool StreamDriver::LeaveMode() {
  auto tapIn = [this](const char* panel, const char* path) {
    engine::GameObject* button = In(panel, path);
    if (!Live(button)) return false;
    TapAt(CentreOf(button));
    RunFor(0.8);
    return true;
  };
  if (Panels().IsOpenPanel("BakeryEndPanel")) {
    if (!tapIn("BakeryEndPanel", "bg/dayingji/mask/zitiao/getBtn")) RunFor(0.5);
    return true;
  }
  if (Panels().IsOpenPanel("BakeryPanel")) {
    if (!tapIn("BakeryPanel", "bg/closeBtn")) RunFor(0.5);
    return true;
  }
  for (const char* panel : {"PKEndPanel", "PKPreparePanel", "CanteenPanel"}) {
    if (!Panels().IsOpenPanel(panel)) continue;
    // The need-money popup first, then the way back.
    if (!tapIn(panel, "bg/closeNeedMoneyBtn") &&
        !tapIn(panel, std::string(panel) == "PKEndPanel" ? "bg/winNode/returnBtn" : "bg/returnBtn"))
      RunFor(0.5);  // the match is starting, or the result shows
    return true;
  }
  if (Panels().IsOpenPanel("PKChooseFoodPanel")) {
    PickPkDishes();
    return true;
  }
  if (Panels().IsOpenPanel("PKPanel")) {
    RunFor(1);  // the cups are drunk by themselves
    return true;
  }
  if (Panels().IsOpenPanel("CanteenEatPanel")) {
    if (tapIn("CanteenEatPanel", "bg/endNode/returnBtn")) return true;
    auto* scene = dynamic_cast<CanteenEatPanel*>(Panels().GetPanel("CanteenEatPanel"));
    engine::GameObject* desk = scene ? scene->desk.Get() : nullptr;
    engine::GameObject* dish = nullptr;
    for (int i = 0; desk && i < desk->ChildCount() && !dish; ++i)
      if (auto* food = desk->GetChild(i)->GetComponent<FoodType>(); food && !food->IsEatEnd()) dish = desk->GetChild(i);
    if (dish) EatDish(dish, In("CanteenEatPanel", "bg/deskNode/role/mouse"));
    else RunFor(0.5);  // the end comes
    return true;
  }
  return false;
}

void StreamDriver::PickPkDishes() {
  // The picker has no way back: three dishes, then its start button.
  if (TapIfLive("PKChooseFoodPanel", "bg/startBtn")) {
    WaitForOverlay();
    return;
  }
  const std::vector<int>& chosen = GameMainManager::Instance().pkChooseFoodArr;
  for (auto* card : engine::FindObjectsOfType<PKChooseFoodItem>()) {
    if (std::find(chosen.begin(), chosen.end(), card->id) != chosen.end() || !Live(card->gameObject())) continue;
    TapAt(CentreOf(card->gameObject()));
    return;
  }
  RunFor(0.5);
}

bool StreamDriver::FinishStream() {
  if (Panels().IsOpenPanel("GameEndPanel")) return Collect(Payout::Single) && ReturnToHub();
  if (Panels().IsOpenPanel("NextFoodPanel")) {
    const bool mustMake = !Live(In("NextFoodPanel", "bg/startBtn"));
    if (mustMake && Live(In("NextFoodPanel", "bg/createBtn"))) return MakeSecondFood();
    if (!mustMake) return GoLive();
    RunFor(0.5);
    return true;
  }
  if (Panels().IsOpenPanel("CreateCompletePanel")) {
    if (engine::GameObject* start = In("CreateCompletePanel", "bg/startBtn"); Live(start)) {
      TapAt(CentreOf(start));
      WaitForOverlay();
    } else {
      RunFor(0.5);  // it decides what comes next
    }
    return true;
  }
  for (const char* workshop : kWorkshops) {
    if (!Panels().IsOpenPanel(workshop)) continue;
    UseWorkshop(workshop);
    return FinishWorkshop();
  }
  MainPanel* main = Main();
  if (!main || !main->StreamActive()) return false;
  if (main->liveNode && main->liveNode->activeSelf()) return FinishTheShow();
  // Before the workshop: the request opens the make button.
  if (engine::Button* make = main->startCreateBtn.Get();
      make && make->gameObject()->activeInHierarchy() && make->IsInteractable()) {
    TapAt(CentreOf(make->gameObject()));
    WaitForOverlay();
    return true;
  }
  RunFor(0.5);
  return true;
}

bool StreamDriver::FinishTheShow() {
  MainPanel* main = Main();
  if (Panels().IsOpenPanel("FoodSponsorPanel")) return DeclineSponsor();
  // The desk's items in turn; the bonus cup once its ad opened it (the stream waits for it).
  for (int i = MainPanel::kDeskFixedChildren; main->desk && i < main->desk->gameObject()->ChildCount(); ++i) {
    engine::GameObject* item = main->desk->gameObject()->GetChild(i);
    if (item->IsDestroyed()) continue;
    if (auto* cup = item->GetComponent<Cup>()) {
      if (cup->drunkUp || (cup->index == MainPanel::kBonusCupIndex && !main->AdDrinkTaken())) continue;
      return DrinkCup(item);
    }
    if (auto* food = item->GetComponent<FoodType>(); food && !food->IsEatEnd())
      return EatDish(item, main->mouseCollider ? main->mouseCollider->gameObject() : nullptr);
  }
  if (FoodOnDesk()) return EatFood();
  // All eaten: the settlement comes 4 s after the last item.
  if (!WaitFor([] { return Panels().IsOpenPanel("GameEndPanel") || Panels().IsOpenPanel("FoodSponsorPanel"); }, 6))
    return Fail("the show ended without a settlement");
  return true;
}

bool StreamDriver::EatDish(engine::GameObject* dish, engine::GameObject* mouth) {
  engine::Handle<FoodType> food = dish ? dish->GetComponent<FoodType>() : nullptr;
  if (!food || !mouth) return Fail("no dish or no mouth to eat it");
  // The dragged food floats 200 above the finger.
  const engine::Vector2 finger = CentreOf(mouth) - engine::Vector2{0, 200};
  // Held at the mouth until `done`, then let go.
  auto hold = [&](engine::Vector2 from, const std::function<bool()>& done) {
    WaitForOverlay();
    engine_.input().InjectPointerDown(0, from);
    Frame();
    for (int i = 1; i <= 8; ++i) {
      engine_.input().InjectPointerMove(0, from + (finger - from) * (static_cast<float>(i) / 8));
      Frame();
    }
    WaitFor(done, 4);
    engine_.input().InjectPointerUp(0, finger);
    Frame();
  };
  for (int tries = 0; tries < 40 && food && !food->IsEatEnd(); ++tries) {
    if (dynamic_cast<FoodType1*>(food.Get())) {
      // A bite a touch; the mouth rests after it.
      int frames = 0;
      hold(CentreOf(dish), [&frames] { return ++frames > 6; });
      RunFor(0.5);
    } else if (dynamic_cast<FoodType5*>(food.Get())) {
      engine::Handle<engine::GameObject> held = dish;
      hold(CentreOf(dish), [&] { return !held || !food || food->IsEatEnd(); });
    } else if (dish->ChildCount() > 0) {
      engine::Handle<engine::GameObject> held = dish->GetChild(0);
      hold(CentreOf(held.Get()), [&] { return !held || !food || food->IsEatEnd(); });
    }
  }
  return !food || food->IsEatEnd() ? true : Fail("a dish was never eaten up");
}

bool StreamDriver::ReturnToMainScreen(double seconds) {
  const long deadline = frames_ + static_cast<long>(seconds * 60);
  std::string stuck;
  while (frames_ < deadline) {
    WaitForOverlay();
    if (AtMainScreen()) return true;
    if (!Main()) return Fail("no main screen");
    failure_.clear();
    // The topmost first: popups, then a mode, then the stream under way. A step that
    // failed is tried again from the state it left, until the time is up.
    if (CloseTopPopup() || LeaveMode()) continue;
    if (!FinishStream()) {
      if (!failure_.empty()) stuck = failure_;
      RunFor(0.5);
    }
  }
  return Fail("not back on the main screen within " + std::to_string(static_cast<int>(seconds)) +
              " s: " + OpenScreens() + " (on top: " + (TopScreen().empty() ? "the main screen" : TopScreen()) + ")" +
              (stuck.empty() ? "" : "; last: " + stuck));
}

}  // namespace testing_support
