// The stream driver's second foods: the hamburger, pizza and skewer workshops played through
// their screens, and each food eaten on the desk at the streamer's mouth.
#include <cmath>

#include "StreamDriver.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/panel/PanelController.h"
#include "game/making/CreatePizzaPanel.h"
#include "game/making/CreateTangHuItem.h"
#include "game/making/CreateTangHuLuPanel.h"
#include "game/making/Cup.h"
#include "game/making/HamShowItem.h"
#include "game/making/PizzaDragItem.h"
#include "game/making/PizzaShowItem.h"
#include "game/making/TangHuLuItem.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/MainPanel.h"

namespace testing_support {

namespace {

// Drives a stream that has a second food by injected taps and drags, from making it to eating it,
// and judges progress by what the screens then show. MakeSecondFood picks the workshop by live
// type and hands it to FinishWorkshop; FoodStep and SkewerStep each make one attempt at the
// current stage. On the desk, EatFood finds the food item and has Feed steer it to the mouth.
// Waits are bounded, and the bool steps are chained with &&, so the first failure stops a stream.
constexpr const char* kWindows = "CanvasRoot/CanvasWindows/";
// By live type: 0 pizza, 1 skewer, 2 hamburger.
constexpr const char* kFoodWorkshops[] = {"CreatePizzaPanel", "CreateTangHuLuPanel", "CreateHamburgerPanel"};

KorvoSDK::PanelController& Panels() { return KorvoSDK::PanelController::Instance(); }

// Puts collider positions into the pixels the pointer uses, so Feed can add their difference
// straight to the finger's position.
engine::Vector2 Screen(engine::Vector2 world) {
  return engine::RectTransformUtility::WorldToScreenPoint({world.x, world.y, 0});
}

// Finds the first direct child of the desk that carries a T, or null when there is no main panel
// or desk. Children already marked destroyed are skipped, so an eaten item still listed there does
// not count as food.
template <class T>
T* OnDesk() {
  MainPanel* main = StreamDriver::Main();
  engine::GameObject* desk = main && main->desk ? main->desk->gameObject() : nullptr;
  for (int i = 0; desk && i < desk->ChildCount(); ++i)
    if (auto* item = desk->GetChild(i)->GetComponent<T>(); item && !desk->GetChild(i)->IsDestroyed()) return item;
  return nullptr;
}

}  // namespace

// Accepts null, so the result of a failed lookup can be passed straight in. The Button must sit on
// the object itself, not on a child.
bool StreamDriver::Live(const engine::GameObject* go) {
  auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
  return button && go->activeInHierarchy() && button->IsInteractable();
}

bool StreamDriver::FoodOnDesk() {
  return OnDesk<HamShowItem>() || OnDesk<PizzaShowItem>() || OnDesk<CreateTangHuItem>();
}

bool StreamDriver::TapWhenLive(const std::string& path, double seconds) {
  if (!WaitFor([&path] { return Live(path); }, seconds)) return Fail(path + " never took taps");
  Tap(path);
  return true;
}

bool StreamDriver::MakeSecondFood() {
  // The live type indexes the table directly, so it must be 0, 1 or 2.
  const int type = GameMainManager::Instance().GetLiveType();
  const std::string name = kFoodWorkshops[type];
  const std::string make = std::string(kWindows) + "NextFoodPanel/bg/createBtn";
  if (!WaitFor([&make] { return Live(make); }, 4)) return Fail("the next-food popup offered no making");
  RunFor(0.6);  // the popup has opened
  Tap(make);
  if (!WaitFor([&name] { return Panels().IsOpenPanel(name); }, 4)) return Fail(name + " did not open");
  WaitForOverlay();
  RunFor(0.6);
  // FinishWorkshop takes no argument, so the screen has to be chosen first.
  UseWorkshop(name);
  if (!FinishWorkshop()) return false;
  if (!WaitFor([] { return Panels().IsOpenPanel("CreateCompletePanel"); }, 4))
    return Fail("no completion screen after " + name);
  return true;
}

// Makes one attempt and ignores whether the wait succeeded; the caller looks at the state and
// calls again with a higher count. For list steps, tries / 2 asks for each entry twice: tries 0
// and 1 give entry 0, 2 and 3 give entry 1.
void StreamDriver::FoodStep(int step, int tries) {
  const bool pizza = panel_ == "CreatePizzaPanel";
  if (pizza && step == static_cast<int>(CreatePizzaStep::Mianbing)) {
    Tap(workshop_ + "/bg/capNode/CreatePizzaItem/miantuan");
    WaitFor([this] { return NextTakesTaps(); }, 2);
  } else if (pizza && step == static_cast<int>(CreatePizzaStep::Kao)) {
    // When the oven button takes no tap, the call only waits for the next button.
    if (Live(workshop_ + "/bg/kaoNode/kaoxiangBtn")) Tap(workshop_ + "/bg/kaoNode/kaoxiangBtn");
    WaitFor([this] { return NextTakesTaps(); }, 4);
  } else if (pizza && step == static_cast<int>(CreatePizzaStep::Qie)) {
    WaitFor([this] { return NextTakesTaps(); }, 4);  // the pizza is cut by itself
  } else {
    // A list still sliding in may miss the first tap.
    TapEntry(FreeEntry(tries / 2));
    WaitFor([this] { return NextTakesTaps(); }, 1.5);
  }
}

// The stages are tested in order: filling the stick, stirring, then the pot's buttons. While the
// stick is not full, tries % 3 cycles through the first three entries, so try 4 drags entry 1.
void StreamDriver::SkewerStep(int tries) {
  auto* open = dynamic_cast<CreateTangHuLuPanel*>(Panels().GetPanel("CreateTangHuLuPanel"));
  if (!open) return;
  // The handle turns empty if the screen goes away during the wait, which then ends instead of
  // reading a dead panel.
  engine::Handle<CreateTangHuLuPanel> panel = open;
  const std::string pot = workshop_ + "/bg/createBg/";
  if (!open->skewerFull) {
    // A fruit falls onto the stick and settles there.
    Drag(ShowEntry(tries % 3), CentreOf(Find(workshop_ + "/bg/dropPos")), 12);
    WaitFor([&panel] { return !panel || panel->skewerFull; }, 1.8);
  } else if (open->stirring) {
    // The screen closes itself once the last fruit is coated.
    Stir(10, 60);
  } else if (const char* live = Live(pot + "guo/sugarBtn")     ? "guo/sugarBtn"
                                : Live(pot + "guo/waterBtn")   ? "guo/waterBtn"
                                : Live(pot + "zaotai/startEd") ? "zaotai/startEd"
                                                               : nullptr) {
    // One button a call, sugar before water before the stove; the next stage is left to the next
    // call.
    Tap(pot + live);
    RunFor(0.5);
  } else {
    RunFor(0.5);  // the pot comes in, or a stage plays
  }
}

// Even strokes go right and odd ones come back, 20 frames each. Stir(10, 60) moves 3 pixels a
// frame; an even number of strokes ends at the start point, where the finger is lifted.
void StreamDriver::Stir(int strokes, float width) {
  const engine::Vector2 from{540, 900};
  engine_.input().InjectPointerDown(0, from);
  Frame();
  for (int s = 0; s < strokes; ++s)
    for (int i = 1; i <= 20; ++i) {
      const float t = static_cast<float>(i) / 20;
      engine_.input().InjectPointerMove(0, from + engine::Vector2{(s % 2 == 0 ? t : 1 - t) * width, 0});
      Frame();
    }
  engine_.input().InjectPointerUp(0, from);
  Frame();
}

bool StreamDriver::GoLiveFromCompletion() {
  const std::string go = std::string(kWindows) + "CreateCompletePanel/bg/startBtn";
  if (!TapWhenLive(go, 4)) return false;
  MainPanel* main = Main();
  if (!WaitFor([main] { return main->liveNode && main->liveNode->activeSelf(); }, 4))
    return Fail("the eating show did not start");
  return true;
}

// Steers by feedback, so the offset between finger and piece need not be known: each frame moves
// the finger by half the remaining gap. If the piece follows exactly, a gap of 80 shrinks to 40,
// 20, 10. The finger rests while `part` gives null, and `frames` caps the hold. Nothing is
// returned, so callers must check the food themselves.
void StreamDriver::Feed(engine::Vector2 from, const std::function<engine::CircleCollider2D*()>& part,
                        const std::function<bool()>& done, int frames) {
  MainPanel* main = Main();
  engine::CircleCollider2D* mouth = main ? main->mouseCollider.Get() : nullptr;
  WaitForOverlay();
  engine_.input().InjectPointerDown(0, from);
  // The press needs its frame before the loop: the pizza's `done` is true while no slice is found,
  // and asking too early would end the feeding at once.
  Frame();
  engine::Vector2 at = from;
  for (int i = 0; i < frames && mouth && !done(); ++i) {
    if (engine::CircleCollider2D* piece = part()) {
      at = at + (Screen(mouth->worldCenter()) - Screen(piece->worldCenter())) * 0.5f;
      engine_.input().InjectPointerMove(0, at);
    }
    Frame();
    if (whileDrinking) whileDrinking(i);
  }
  engine_.input().InjectPointerUp(0, at);
  Frame();
}

// An emptied handle is the proof that the food is eaten up. Each kind gets a fixed number of
// rounds, so food that stays put becomes a failure, not an endless loop.
bool StreamDriver::EatFood() {
  if (auto* burger = OnDesk<HamShowItem>()) {
    engine::Handle<HamShowItem> item = burger;
    for (int bite = 0; bite < 3 && item; ++bite) {
      // Taken before the touch, so one further bite ends the hold: from 1, it ends at 2.
      const int bitten = item->biteCount;
      Feed(
          CentreOf(item->gameObject()), [item] { return item ? item->circleBox.Get() : nullptr; },
          [item, bitten] { return !item || item->biteCount > bitten; });
      RunFor(0.6);
    }
    return item ? Fail("the burger was not eaten up") : true;
  }
  if (auto* pizza = OnDesk<PizzaShowItem>()) {
    engine::Handle<PizzaShowItem> item = pizza;
    // Read once while the pizza is known to exist; each slice is then picked up from this same
    // point.
    const engine::Vector2 at = CentreOf(pizza->gameObject());
    auto slice = []() -> engine::CircleCollider2D* {
      // Looked up afresh on each call, because the slice is a separate desk item from the pizza.
      auto* held = OnDesk<PizzaDragItem>();
      engine::GameObject* eat = held ? held->gameObject()->Find("eat") : nullptr;
      return eat ? eat->GetComponent<engine::CircleCollider2D>() : nullptr;
    };
    for (int n = 0; n < 4 && item; ++n) {
      Feed(at, slice, [slice] { return slice() == nullptr; });
      RunFor(0.6);
    }
    return item ? Fail("the pizza was not eaten up") : true;
  }
  if (auto* skewer = OnDesk<CreateTangHuItem>()) {
    engine::Handle<CreateTangHuItem> item = skewer;
    for (int n = 0; n < 6 && item; ++n) {
      // Read again each round, since the last fruit should have gone. The press lands on the front
      // fruit, while the back one is steered to the mouth and watched until it disappears.
      auto fruits = item->Fruits();
      if (fruits.empty()) break;
      engine::Handle<TangHuLuItem> top = fruits.back();
      Feed(
          Screen(fruits.front()->GetComponent<engine::CircleCollider2D>()->worldCenter()),
          [top] { return top ? top->GetComponent<engine::CircleCollider2D>() : nullptr; }, [top] { return !top; });
      RunFor(0.6);
    }
    return item ? Fail("the skewer was not eaten up") : true;
  }
  return Fail("no food on the desk");
}

bool StreamDriver::EatTheDesk() {
  // The dress popup is looked for once, after this pause, and closed before the cup is touched.
  RunFor(1.2);
  if (Panels().IsOpenPanel("NewDressGetPanel")) {
    TapBackdrop();
    WaitFor([] { return !Panels().IsOpenPanel("NewDressGetPanel"); }, 2);
  }
  Cup* cup = OnDesk<Cup>();
  if (!cup) return Fail("no cup on the desk");
  // The order matters: the drink, then the sponsor's offer, then the food.
  return DrinkCup(cup->gameObject()) && DeclineSponsor() && EatFood();
}

bool StreamDriver::PlayFoodStream(Payout payout) {
  return WaitForRequest() && MakeTea() && MakeSecondFood() && GoLiveFromCompletion() && EatTheDesk() &&
         Collect(payout) && ReturnToHub();
}

bool StreamDriver::PlayNextStream(Payout payout) {
  if (!StartNextStream()) return false;
  // Read only after the stream has started, when the count includes it: 1 plays the tea alone, 2
  // or more adds the second food.
  return GameMainManager::Instance().LiveNum() > 1 ? PlayFoodStream(payout) : PlayStream(payout);
}

}  // namespace testing_support
