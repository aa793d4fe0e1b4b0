/*
 * Shows log records as lines of UI text. A capture registered in Awake puts records in a
 * mutex-guarded queue, and Update drains that queue, creates one child object per record, destroys
 * the excess oldest and hands over to LayOut. LayOut extends the existing layout where it can and
 * rebuilds it where it can't; stale_ remembers a layout put off during a drag.
 */
#include "engine/DebugLogConsole.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Color ColorOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return {1, 1, 1, 1};
    case LogLevel::Warning: return {1, 0.85f, 0.2f, 1};
    default: return {1, 0.3f, 0.3f, 1};
  }
}
}  // namespace

DebugLogConsole::~DebugLogConsole() { StopCapture(); }

void DebugLogConsole::Awake() {
  // The callback holds its own copy of pending_ and not this, so it doesn't reach into the
  // component.
  capture_ = Log::AddCapture([pending = pending_](const LogRecord& record) {
    std::lock_guard<std::mutex> lock(pending->mutex);
    pending->records.push_back(record);
    // The queue is bounded too: if Update doesn't run for a while, the oldest records drop out
    // first.
    if (pending->records.size() > static_cast<std::size_t>(kMaxLines)) pending->records.erase(pending->records.begin());
  });
  capturing_ = true;
}

void DebugLogConsole::OnDestroy() { StopCapture(); }

void DebugLogConsole::StopCapture() {
  // Both OnDestroy and the destructor come here; the flag makes the second call do nothing.
  if (!capturing_) return;
  Log::RemoveCapture(capture_);
  capturing_ = false;
}

GameObject* DebugLogConsole::content() const {
  if (auto* scroll = gameObject()->GetComponentInChildren<ScrollRect>(true))
    if (RectTransform* c = scroll->content.Get()) return c->gameObject();
  GameObject* found = gameObject()->Find("Content");
  return found ? found : gameObject();
}

void DebugLogConsole::Update() {
  std::vector<LogRecord> records;
  {
    // Swapping keeps the lock short and releases it before objects are created, so a message
    // logged during that work can't deadlock on this mutex.
    std::lock_guard<std::mutex> lock(pending_->mutex);
    records.swap(pending_->records);
  }
  if (records.empty() && !stale_) return;
  GameObject* list = content();
  for (auto& record : records) {
    auto* go = GameObject::Create("Line", list, true);
    auto* text = go->AddComponent<Text>();
    text->text = "[" + std::string(Log::LevelName(record.level)) + "] " + record.text;
    text->fontSize = 24;
    text->color = ColorOf(record.level);
    text->raycastTarget = false;
    auto* line = go->AddComponent<DebugLogLine>();
    line->level = record.level;
    line->text = std::move(record.text);
  }
  // Oldest lines go first so the list stays short enough to scroll.
  int excess = list->ChildCount() - kMaxLines;
  // Highest index first, so removing a child doesn't shift those still to go: with an excess of 3
  // the order is 2, 1, 0.
  for (int i = excess - 1; i >= 0; --i) Destroy(list->GetChild(i));
  LayOut(list, static_cast<int>(records.size()), excess > 0);
}

void DebugLogConsole::LayOut(GameObject* list, int added, bool removed) {
  auto* scroll = gameObject()->GetComponentInChildren<ScrollRect>(true);
  if (!scroll) return;
  if (scroll->dragging()) {
    stale_ = true;  // the list stays still under the finger
    return;
  }
  RectTransform* rect = list->rectTransform();
  if (!rect) return;
  auto* column = list->GetComponent<HorizontalOrVerticalLayoutGroup>();
  // Appending is enough when the width is unchanged, no layout is owed and the gap left by removed
  // lines could be closed; otherwise the whole list is rebuilt.
  bool incremental = column && !stale_ && rect->rect().width == laidWidth_ && (!removed || column->CloseLeadingGap());
  // added is capped at the child count, since a large batch may itself have lost lines to
  // trimming.
  for (int i = list->ChildCount() - std::min(added, list->ChildCount()); incremental && i < list->ChildCount(); ++i)
    incremental = column->AppendChildLayout(list->GetChild(i)->rectTransform());
  if (!incremental) LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  laidWidth_ = rect->rect().width;
  stale_ = false;
  scroll->SetVerticalNormalizedPosition(0);  // the newest line in view
}

std::vector<const DebugLogLine*> DebugLogConsole::Lines() const {
  std::vector<const DebugLogLine*> out;
  GameObject* list = content();
  for (int i = 0; i < list->ChildCount(); ++i)
    if (auto* line = list->GetChild(i)->GetComponent<DebugLogLine>()) out.push_back(line);
  return out;
}

}  // namespace engine
