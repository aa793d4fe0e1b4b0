/*
 * Plays an engine with random finger input and keeps a log of what it did. Each call to Act lets
 * some frames pass, then picks one action: working a focused text field, waiting, a tap, a drag,
 * or a press interrupted by loss of focus. Targets and DropPlaces read the current scene to find
 * useful points, and Frames moves the engine on between input events. Uniform and Real draw from
 * one seeded generator, so adding, removing or reordering a draw changes every later choice of a
 * run. Record and Note turn each action into a log line and a running digest.
 */
#include "Monkey.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>

#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace testing_support {

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Only the newest lines are kept for History; the digest still covers the older ones.
constexpr std::size_t kHistory = 40;
// Dragged food floats this far above the finger, so a finger feeding the mouth is below it.
constexpr float kFoodLift = 200;
// Places on the screens that a player drags ingredients to.
// What a finger types into a focused text field: names, markup, invisible and very wide
// characters, a long line.
constexpr const char* kTyped[] = {
    "Mimi",
    "喵喵主播",
    "<color=red>",
    "<size=90>Cat",
    "\u200b\u00a0\u3000",
    "🐱🍵",
    "a b",
    "x",
    "0123456789012345678901234567890123456789012345678901234567890123456789",
    "</b><i>",
};
constexpr const char* kDropPlaces[] = {
    "CanvasRoot/CanvasWindows/CreateQuobelPanelA/bg/endPos",
    "CanvasRoot/CanvasWindows/CreateTangHuLuPanel/bg/dropPos",
};

std::string Point(engine::Vector2 p) {
  // Rounded to whole units, so (12.6, 7.2) reads "(13,7)" and smaller differences show in neither
  // log nor digest.
  char text[40];
  std::snprintf(text, sizeof text, "(%.0f,%.0f)", p.x, p.y);
  return text;
}

// The object that takes a press at `hit`: a press handler, else a click handler, else the
// one a drag from there would move.
engine::GameObject* Handler(engine::GameObject* hit) {
  using engine::EventSystem;
  if (engine::GameObject* down = EventSystem::GetEventHandler<engine::IPointerDownHandler>(hit)) return down;
  if (engine::GameObject* click = EventSystem::GetEventHandler<engine::IPointerClickHandler>(hit)) return click;
  return EventSystem::GetEventHandler<engine::IBeginDragHandler>(hit);
}

// A control that says it takes no taps (grayed out) is no target, though random taps still
// find it.
bool Enabled(const engine::GameObject* handler) {
  // Inactive selectables are ignored, and a handler without a selectable counts as enabled.
  for (auto* selectable : handler->GetComponents<engine::Selectable>())
    if (selectable->isActiveAndEnabled() && !selectable->IsInteractable()) return false;
  return true;
}

// One active, non-transparent graphic on the handler or below it is enough; a purely transparent
// touch area is no target.
bool Visible(const engine::GameObject* handler) {
  for (auto* graphic : handler->GetComponentsInChildren<engine::Graphic>())
    if (graphic->isActiveAndEnabled() && graphic->EffectiveAlpha() > 0.01f) return true;
  return false;
}

std::string Name(const engine::GameObject* object) { return object ? object->Path() : std::string("nothing"); }

}  // namespace

Monkey::Monkey(engine::Engine& engine, std::uint32_t seed) : engine_(engine), random_(seed) {}

// Gives 0 to n-1. For n of 1 or less it returns 0 without drawing, so the generator does not
// advance.
int Monkey::Uniform(int n) { return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

// The divisor is 2^32, so a 32-bit draw becomes a fraction below 1: a draw of 2^31 between -40 and
// 40 gives 0.
double Monkey::Real(double from, double to) {
  return from + (to - from) * (static_cast<double>(random_()) / 4294967296.0);
}

void Monkey::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_.Step(kFrame);
}

// Press and release are each followed by a frame, so the engine steps at least once with the
// finger down, even when heldFrames is 0.
void Monkey::Tap(engine::Vector2 at, int heldFrames) {
  engine_.input().InjectPointerDown(0, at);
  Frames(1 + heldFrames);
  engine_.input().InjectPointerUp(0, at);
  Frames(1);
}

// The moves are evenly spaced and the last one lands on the end: 4 steps from x 0 to 100 visit 25,
// 50, 75 and 100. The finger then rests there for heldFrames before letting go.
void Monkey::Drag(engine::Vector2 from, engine::Vector2 to, int steps, int heldFrames) {
  engine_.input().InjectPointerDown(0, from);
  Frames(1);
  for (int i = 1; i <= steps; ++i) {
    engine_.input().InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  Frames(heldFrames);
  engine_.input().InjectPointerUp(0, to);
  Frames(1);
}

engine::Vector2 Monkey::RandomPoint() {
  // Braces evaluate left to right, so x is always drawn before y and a seed gives the same point.
  return {static_cast<float>(Real(0, engine::Screen::width())), static_cast<float>(Real(0, engine::Screen::height()))};
}

// Lists each reachable handler once, with a screen point that hits it. The extra attempts draw
// random numbers, so covered graphics also affect later choices.
std::vector<Monkey::Target> Monkey::Targets() {
  std::vector<Target> out;
  std::set<const engine::GameObject*> seen;
  auto& events = engine::EventSystem::current();
  for (engine::Graphic* graphic : engine::FindObjectsOfType<engine::Graphic>()) {
    if (!graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
    engine::GameObject* handler = Handler(graphic->gameObject());
    if (!handler || seen.count(handler) || !Enabled(handler) || !Visible(handler)) continue;
    engine::RectTransform* rect = graphic->rectTransform();
    if (!rect) continue;
    // A point of its rectangle where the pointer reaches it (another graphic may lie over
    // part of it, or all of it).
    const auto r = rect->rect();
    for (int attempt = 0; attempt < 3; ++attempt) {
      // The centre is tried first, then two random points that stay a tenth of the size away from
      // the edges.
      const float u = attempt == 0 ? 0.5f : static_cast<float>(Real(0.1, 0.9));
      const float v = attempt == 0 ? 0.5f : static_cast<float>(Real(0.1, 0.9));
      const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(
          rect->TransformPoint({r.x + r.width * u, r.y + r.height * v, 0}));
      if (at.x < 0 || at.y < 0 || at.x >= engine::Screen::width() || at.y >= engine::Screen::height()) continue;
      engine::GameObject* hit = events.Raycast(at);
      // The hit may be another graphic, such as a label on a button, as long as it leads to the
      // same handler.
      if (!hit || Handler(hit) != handler) continue;
      // Marked only once a point is found, so another graphic of the same handler can still supply
      // one.
      seen.insert(handler);
      out.push_back({handler, at});
      break;
    }
  }
  return out;
}

std::vector<engine::Vector2> Monkey::DropPlaces() const {
  std::vector<engine::Vector2> out;
  for (const char* path : kDropPlaces)
    if (engine::GameObject* place = engine::GameObject::FindGlobal(path); place && place->activeInHierarchy())
      out.push_back(engine::RectTransformUtility::WorldToScreenPoint(place->transform()->position()));
  // Each mouth adds two points, itself and one kFoodLift lower: (500,900) also gives (500,700),
  // where a finger holds floating food at the mouth.
  for (auto* collider : engine::FindObjectsOfType<engine::CircleCollider2D>()) {
    if (collider->gameObject()->name() != "mouse" || !collider->isActiveAndEnabled()) continue;
    const engine::Vector2 mouth = collider->worldCenter();
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint({mouth.x, mouth.y, 0});
    out.push_back(at);
    out.push_back(at - engine::Vector2{0, kFoodLift});
  }
  return out;
}

engine::Vector2 Monkey::DragEnd(const std::vector<Target>& targets) {
  const auto places = DropPlaces();
  // Half the drags aim near a drop place and a quarter at a target. The rest, and those whose list
  // is empty, end at a random point.
  const int pick = Uniform(4);
  const engine::Vector2 jitter{static_cast<float>(Real(-40, 40)), static_cast<float>(Real(-40, 40))};
  if (pick <= 1 && !places.empty())
    return places[static_cast<std::size_t>(Uniform(static_cast<int>(places.size())))] + jitter;
  if (pick == 2 && !targets.empty())
    return targets[static_cast<std::size_t>(Uniform(static_cast<int>(targets.size())))].at;
  return RandomPoint();
}

std::string Monkey::Act() {
  // Mostly right after the last action, now and then after whatever was moving settled.
  Frames(Chance(0.8) ? Uniform(20) : Uniform(120));
  // Counted before acting, so the number Record writes belongs to this action.
  ++actions_;
  // A text field with the keyboard up: the finger types, deletes or sends.
  for (auto* field : engine::FindObjectsOfType<engine::InputField>()) {
    // A focused field that fails this roll is passed over, and the action may become a pointer
    // gesture instead.
    if (!field->isFocused() || !Chance(0.6)) continue;
    const int what = Uniform(10);
    // Read before the input, which may make the field go away.
    const std::string name = Name(field->gameObject());
    if (what < 6) {
      const std::string text = kTyped[Uniform(static_cast<int>(std::size(kTyped)))];
      field->TypeText(text);
      Frames(1);
      return Record("type \"" + text + "\" into " + name);
    }
    if (what < 8) {
      field->Backspace();
      Frames(1);
      return Record("backspace in " + name);
    }
    field->Submit();
    Frames(1);
    return Record("return in " + name);
  }
  // Collected after the wait above, so the points match the scene as it is now.
  const std::vector<Target> targets = Targets();
  // With targets present: 12% wait, 8% random point, 2% focus loss, 48% tap, 30% drag. Without
  // any, every roll from 12 up uses random points.
  const int roll = Uniform(100);
  if (roll < 12) {
    const int frames = 6 + Uniform(Chance(0.7) ? 60 : 180);
    Frames(frames);
    return Record("wait " + std::to_string(frames) + " frames");
  }
  if (roll < 20 || targets.empty()) {
    const engine::Vector2 at = RandomPoint();
    if (Chance(0.7)) {
      // Looked up before the tap, which may change what lies there.
      const std::string hit = Name(engine::EventSystem::current().Raycast(at));
      Tap(at, Uniform(4));
      return Record("tap " + Point(at) + " on " + hit);
    }
    const engine::Vector2 to = RandomPoint();
    const int steps = 2 + Uniform(20);
    Drag(at, to, steps, Uniform(30));
    return Record("drag " + Point(at) + " to " + Point(to));
  }
  const Target& target = targets[static_cast<std::size_t>(Uniform(static_cast<int>(targets.size())))];
  const std::string name = Name(target.handler.Get());
  if (roll < 22) {
    // The app goes to the background in the middle of a touch and comes back.
    engine_.input().InjectPointerDown(0, target.at);
    Frames(1 + Uniform(10));
    engine_.SetFocus(false);
    // This can be 0 frames, so focus may go and return with no step between.
    Frames(Uniform(30));
    engine_.SetFocus(true);
    Frames(1);
    engine_.input().InjectPointerUp(0, target.at);
    Frames(1);
    return Record("press " + name + " at " + Point(target.at) + ", away from the app and back, release");
  }
  if (roll < 70) {
    Tap(target.at, Uniform(4));
    // A quick second tap, as an impatient finger gives.
    if (Chance(0.1)) {
      Frames(Uniform(8));
      Tap(target.at, 0);
      return Record("double tap " + name + " at " + Point(target.at));
    }
    return Record("tap " + name + " at " + Point(target.at));
  }
  const engine::Vector2 to = DragEnd(targets);
  const int steps = 3 + Uniform(25);
  // Half the drags may rest up to 179 frames, about three seconds, and the others at most 9.
  const int held = Chance(0.5) ? Uniform(180) : Uniform(10);
  Drag(target.at, to, steps, held);
  return Record("drag " + name + " from " + Point(target.at) + " to " + Point(to) + " held " + std::to_string(held) +
                " frames");
}

// The number and time go only into the log line; the caller gets the bare description back.
std::string Monkey::Record(std::string what) {
  char time[32];
  std::snprintf(time, sizeof time, "%.2f s", engine::Time::time());
  Note("#" + std::to_string(actions_) + " at " + time + ": " + what);
  return what;
}

void Monkey::Note(const std::string& line) {
  // Each byte is mixed in by xor and then a multiplication, so the order of lines matters. The
  // unsigned type keeps bytes of non-ASCII text from being sign-extended.
  for (unsigned char c : line) digest_ = (digest_ ^ c) * 1099511628211ull;
  history_.push_back(line);
  if (history_.size() > kHistory) history_.pop_front();
}

std::string Monkey::History() const {
  std::string out;
  for (auto& line : history_) out += "  " + line + "\n";
  return out;
}

}  // namespace testing_support
