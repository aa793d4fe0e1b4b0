#include "engine/DebugLogConsole.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

DebugLogConsole::~DebugLogConsole() { StopCapture(); }

void DebugLogConsole::Awake() {
  capture_ = Log::AddCapture([pending = pending_](const LogRecord& record) {
    std::lock_guard<std::mutex> lock(pending->mutex);
    pending->records.push_back(record);
    if (pending->records.size() > static_cast<std::size_t>(kMaxLines)) pending->records.erase(pending->records.begin());
  });
  capturing_ = true;
}

void DebugLogConsole::OnDestroy() { StopCapture(); }

void DebugLogConsole::StopCapture() {
  if (!capturing_) return;
  Log::RemoveCapture(capture_);
  capturing_ = false;
}

GameObject* DebugLogConsole::content() const {
  GameObject* found = gameObject()->Find("Content");
  return found ? found : gameObject();
}

void DebugLogConsole::Update() {
  std::vector<LogRecord> records;
  {
    std::lock_guard<std::mutex> lock(pending_->mutex);
    records.swap(pending_->records);
  }
  if (records.empty()) return;
  GameObject* list = content();
  for (auto& record : records) {
    auto* line = GameObject::Create("Line", list, true)->AddComponent<DebugLogLine>();
    line->level = record.level;
    line->text = std::move(record.text);
  }
  // Oldest lines go first so the list stays short enough to scroll.
  int excess = list->ChildCount() - kMaxLines;
  for (int i = excess - 1; i >= 0; --i) Destroy(list->GetChild(i));
}

std::vector<const DebugLogLine*> DebugLogConsole::Lines() const {
  std::vector<const DebugLogLine*> out;
  GameObject* list = content();
  for (int i = 0; i < list->ChildCount(); ++i)
    if (auto* line = list->GetChild(i)->GetComponent<DebugLogLine>()) out.push_back(line);
  return out;
}

}  // namespace engine
