/*
 * Turns object paths into screen points and feeds pointer events to the engine, stepping a frame
 * after each one so that press, move and release are seen apart. Object taps and drags all come
 * down to TapAt and DragBetween.
 */
#include "UiInput.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"

namespace testing_support {

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

engine::Vector2 ScreenPointOf(const std::string& path) {
  engine::GameObject* go = engine::GameObject::FindGlobal(path);
  // This records a failure without stopping; the null then gives a default point below.
  EXPECT_NE(go, nullptr) << "no active object at " << path;
  return ScreenPointOf(go);
}

engine::Vector2 ScreenPointOf(const engine::GameObject* go) {
  if (!go) return {};
  if (auto* rt = go->rectTransform()) {
    auto r = rt->rect();
    // The rectangle is in local space and need not start at zero: x = -50 with width 100 has its
    // centre at 0.
    return engine::RectTransformUtility::WorldToScreenPoint(
        rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
  }
  return engine::RectTransformUtility::WorldToScreenPoint(go->transform()->position());
}

void TapAt(engine::Engine& engine, engine::Vector2 screen) {
  engine.input().InjectPointerDown(0, screen);
  engine.Step(kFrame);
  engine.input().InjectPointerUp(0, screen);
  engine.Step(kFrame);
}

void TapObject(engine::Engine& engine, const std::string& path) { TapAt(engine, ScreenPointOf(path)); }

void TapObject(engine::Engine& engine, const engine::GameObject* object) {
  EXPECT_NE(object, nullptr) << "no object to tap";
  TapAt(engine, ScreenPointOf(object));
}

void DragBetween(engine::Engine& engine, engine::Vector2 from, engine::Vector2 to, int steps) {
  // At least one move is needed, or the pointer would be released at `to` without having travelled
  // there.
  if (steps < 1) steps = 1;
  engine.input().InjectPointerDown(0, from);
  engine.Step(kFrame);
  // Counting from 1 makes the last move land on `to`: with 10 steps t runs 0.1, 0.2 ... 1. The
  // whole drag then takes 12 frames, counting press and release.
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    engine.input().InjectPointerMove(0, from + (to - from) * t);
    engine.Step(kFrame);
  }
  engine.input().InjectPointerUp(0, to);
  engine.Step(kFrame);
}

void DragObject(engine::Engine& engine, const std::string& fromPath, const std::string& toPath, int steps) {
  DragBetween(engine, ScreenPointOf(fromPath), ScreenPointOf(toPath), steps);
}

}  // namespace testing_support
