#pragma once
// The in-game debug console: a layout over every canvas that lists the log lines captured
// while it lives, oldest first, one "Line" object (a DebugLogLine and a Text) per record
// under the content of its scroll view (or its "Content" child), kept scrolled to the
// newest. Headless runs keep the same tree, which is what tests read. Records may arrive on
// any thread; they enter the tree in the console's next Update.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"

namespace engine {

class DebugLogLine : public Component {
 public:
  DebugLogLine() { LeaveOutOfFrameWalks(typeid(DebugLogLine)); }
  LogLevel level = LogLevel::Info;
  std::string text;
};

class DebugLogConsole : public Component {
 public:
  static constexpr int kMaxLines = 300;

  ~DebugLogConsole() override;
  // The lines shown, oldest first.
  std::vector<const DebugLogLine*> Lines() const;
  GameObject* content() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StopCapture();
  // Lays the new lines out: appended to the column when it allows (only they are
  // measured), else the whole list again.
  void LayOut(GameObject* list, int added, bool removed);

  // Shared with the capture hook: a record being written on another thread while the
  // console goes away lands in the buffer, never in a destroyed console.
  struct Pending {
    std::mutex mutex;
    std::vector<LogRecord> records;
  };
  std::shared_ptr<Pending> pending_ = std::make_shared<Pending>();
  Log::CaptureId capture_ = 0;
  bool capturing_ = false;
  // The content's width when its lines were measured, and lines added while the player
  // dragged (laid out once the drag ends).
  float laidWidth_ = -1;
  bool stale_ = false;
};

}  // namespace engine
