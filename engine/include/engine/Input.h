#pragma once
// The pointer (mouse button 0 or touches). Tests and the app feed it through the same
// injection calls; a frame applies what was injected before it, in order.
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct Touch {
  int fingerId = 0;
  Vector2 position;
  enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class InputState {
 public:
  // Injection (any thread; applied at the next frame's input phase).
  void InjectPointerDown(int pointerId, Vector2 screen);
  void InjectPointerMove(int pointerId, Vector2 screen);
  void InjectPointerUp(int pointerId, Vector2 screen);

  // Queries for the current frame.
  bool GetMouseButtonDown(int button) const { return button == 0 && downThisFrame_; }
  bool GetMouseButton(int button) const { return button == 0 && held_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && upThisFrame_; }
  Vector2 mousePosition() const { return position_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }

  // Off: only the first touch counts, the others are ignored until it lifts.
  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

  // Engine side: apply the injected events for this frame.
  void BeginFrame();

 private:
  struct Event {
    enum class Kind { Down, Move, Up } kind;
    int pointer;
    Vector2 position;
  };
  void Apply(const Event& e);

  std::mutex mutex_;
  std::vector<Event> pending_;
  // This frame's events; kept between frames so that a moving finger allocates nothing.
  std::vector<Event> applying_;
  std::vector<Touch> touches_;
  int primary_ = -1;  // pointer id that drives the mouse view, -1 when none is down
  bool multiTouch_ = true;
  bool downThisFrame_ = false, upThisFrame_ = false, held_ = false;
  Vector2 position_;
};

class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static int touchCount();
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);
};

struct ScreenSize {
  int width = 1080;
  int height = 1920;
};

class Screen {
 public:
  static int width();
  static int height();
};

}  // namespace engine
