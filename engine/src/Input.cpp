#include "engine/Input.h"

#include <algorithm>

namespace engine {

void InputState::InjectPointerDown(int pointerId, Vector2 screen) {
  std::lock_guard lock(mutex_);
  pending_.push_back({Event::Kind::Down, pointerId, screen});
}
void InputState::InjectPointerMove(int pointerId, Vector2 screen) {
  std::lock_guard lock(mutex_);
  pending_.push_back({Event::Kind::Move, pointerId, screen});
}
void InputState::InjectPointerUp(int pointerId, Vector2 screen) {
  std::lock_guard lock(mutex_);
  pending_.push_back({Event::Kind::Up, pointerId, screen});
}

void InputState::BeginFrame() {
  {
    std::lock_guard lock(mutex_);
    applying_.swap(pending_);
  }
  downThisFrame_ = upThisFrame_ = false;
  // Lifted touches leave; the rest become stationary until they move again.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (auto& t : touches_) t.phase = Touch::Phase::Stationary;
  for (auto& e : applying_) Apply(e);
  applying_.clear();
}

void InputState::Apply(const Event& e) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.pointer; });
  switch (e.kind) {
    case Event::Kind::Down:
      if (it != touches_.end()) return;            // already down
      if (!multiTouch_ && primary_ != -1) return;  // only the first touch counts
      touches_.push_back({e.pointer, e.position, Touch::Phase::Began});
      if (primary_ == -1) {
        primary_ = e.pointer;
        downThisFrame_ = true;
        held_ = true;
        position_ = e.position;
      }
      break;
    case Event::Kind::Move:
      if (it == touches_.end()) {
        if (primary_ == -1 && e.pointer == 0) position_ = e.position;  // a mouse hovering
        return;
      }
      it->position = e.position;
      if (it->phase != Touch::Phase::Began) it->phase = Touch::Phase::Moved;
      if (e.pointer == primary_) position_ = e.position;
      break;
    case Event::Kind::Up:
      if (it == touches_.end()) return;
      it->position = e.position;
      it->phase = Touch::Phase::Ended;
      if (e.pointer == primary_) {
        primary_ = -1;
        upThisFrame_ = true;
        held_ = false;
        position_ = e.position;
      }
      break;
  }
}

}  // namespace engine
