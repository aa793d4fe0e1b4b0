/*
 * Runs the ladder in a fixed order: draw the entries, advance the task, then light up the new step
 * after a delay. Entries read the current id twice, in Init before the advance and in UpdateNew
 * after it, and the difference between the two reads produces the animation. The delay is held in
 * lightUp, so closing or destroying the panel can cancel it.
 */
#include "game/progression/NewTaskPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "framework/SingleTon.h"
#include "framework/ui/Tools.h"
#include "game/progression/GameEvent.h"
#include "game/progression/NewTaskItem.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"

void NewTaskPanel::Inited() {
  PopupPanel::Inited();
  engine::GameObject* root = Root();
  SceneLookup::OnClick(root, "black", this, [this] { OnClickClose(); });
  SceneLookup::OnClick(root, "bg/closeBtn", this, [this] { OnClickClose(); });

  // The entries show the batch while the current id is still the step just rewarded.
  auto& tasks = TaskManager::Instance();
  engine::GameObject* node = SceneLookup::Object(root, "bg/itemNode");
  std::vector<int> ids;
  // Copies the ids out first, so that building entries does not walk the manager's dictionary.
  for (const auto& [id, record] : tasks.BubbleTaskDict()) ids.push_back(id);
  for (int id : ids) {
    engine::GameObject* entry = node ? SceneLookup::TryInstantiate(kItemPath, node->transform()) : nullptr;
    auto* item = entry ? entry->GetComponent<NewTaskItem>() : nullptr;
    // An entry that cannot be created, or has no NewTaskItem, is left out; the ladder still
    // advances below.
    if (!item) continue;
    item->Init(id);
    items.emplace_back(item);
  }
  if (auto* rect = node ? dynamic_cast<engine::RectTransform*>(node->transform()) : nullptr)
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  // Must stay after the Init loop: advanced earlier, the rewarded step would no longer be current
  // and would miss its delayed stamp.
  tasks.UpdateBubbleTask();
  lightUp = KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().RepeatInterval(false, 1, kLightUpDelay, {},
                                                                            engine::Action::Lambda(this, [this] {
                                                                              // Handles are resolved when the delay fires, so an
                                                                              // entry that is gone by then is skipped.
                                                                              for (auto& handle : items)
                                                                                if (auto* item = handle.Get())
                                                                                  item->UpdateNew();
                                                                            }));
  SendGameEvent<GameEvent::InitBubble>();
}

void NewTaskPanel::KillDelays() { engine::Tweens::KillKept(lightUp); }

void NewTaskPanel::OnDestroy() { KillDelays(); }

void NewTaskPanel::OnClickClose() {
  if (IsClosing()) return;
  // Stops the pending light-up at the tap, so it does not start while the window is closing.
  KillDelays();
  CloseWindow();
}
