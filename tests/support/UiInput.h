#pragma once
// Pointer input for headless UI tests: taps and drags on objects found by path, one injected
// event per frame, the way a finger reaches the event system.
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace testing_support {

// The screen point over the centre of a UI object's rectangle (its pivot for non-UI objects).
engine::Vector2 ScreenPointOf(const std::string& path);
engine::Vector2 ScreenPointOf(const engine::GameObject* object);
// Press and release at the object at `path` (fails the test when there is none).
void TapAt(engine::Engine& engine, engine::Vector2 screen);
void TapObject(engine::Engine& engine, const std::string& path);
void TapObject(engine::Engine& engine, const engine::GameObject* object);
// Press on `from`, move in `steps` frames to `to`, release there.
void DragBetween(engine::Engine& engine, engine::Vector2 from, engine::Vector2 to, int steps = 10);
void DragObject(engine::Engine& engine, const std::string& fromPath, const std::string& toPath, int steps = 10);

}  // namespace testing_support
