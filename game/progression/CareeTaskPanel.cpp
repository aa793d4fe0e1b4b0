/*
 * Shows the ladder of steps and, when opened with an action, plays a stream's progress before
 * letting the game go on. Inited builds the items, sets up the node and scrolls to the current
 * step; OnShow then hands the progress to the node, which reports back through OnProgressPlayed.
 * From there a timer closes the panel, unless the player closes it first. Both ways end in GoOn,
 * where the stored goOn action marks a show still in progress and is used up once.
 */
#include "game/progression/CareeTaskPanel.h"

#include <algorithm>
#include <any>

#include "config/GameTableManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "framework/panel/PanelController.h"
#include "framework/ui/Tools.h"
#include "game/progression/CareeTaskItem.h"
#include "game/progression/CareerTaskNode.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"

bool CareeTaskPanel::PlayStreamProgress(engine::Action goOn) {
  // Tested before opening, so on false the caller still has to carry on by itself.
  if (!TaskManager::Instance().StreamCountsForLifeTask()) return false;
  KorvoSDK::PanelController::Instance().Open<CareeTaskPanel>(std::move(goOn));
  return true;
}

void CareeTaskPanel::Inited() {
  PopupPanel::Inited();
  engine::GameObject* root = Root();
  SceneLookup::OnClick(root, "black", this, [this] { CloseEarly(); });
  SceneLookup::OnClick(root, "bg/closeBtn", this, [this] { CloseEarly(); });
  // The order matters: the node's Init decides whether it is visible, FitListToNode reads that and
  // may resize the list, and scrolling needs both the built items and the final view height.
  BuildLadder();
  if (auto* node = Node()) node->Init();
  FitListToNode();
  ScrollToCurrent();
}

CareerTaskNode* CareeTaskPanel::Node() const { return SceneLookup::Get<CareerTaskNode>(Root(), kNodePath); }

void CareeTaskPanel::BuildLadder() {
  engine::GameObject* content = SceneLookup::Object(Root(), kContentPath);
  auto& table = GameTableManager::Instance().tasksLifeConfig;
  if (!content || !table) return;
  // Walking the table backwards makes its last row the first child, so with rows in rising id
  // order the highest step ends up on top.
  for (auto it = table->items.rbegin(); it != table->items.rend(); ++it) {
    engine::GameObject* entry = SceneLookup::TryInstantiate(kItemPath, content->transform());
    if (auto* item = entry ? entry->GetComponent<CareeTaskItem>() : nullptr) item->Init(**it);
  }
  // Lay out now instead of at the next layout pass, because ScrollToCurrent reads the items'
  // positions right after.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(content->transform()))
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void CareeTaskPanel::RefreshLadder() {
  engine::GameObject* content = SceneLookup::Object(Root(), kContentPath);
  auto& table = GameTableManager::Instance().tasksLifeConfig;
  if (!content || !table) return;
  for (int i = 0; i < content->ChildCount(); ++i) {
    auto* item = content->GetChild(i)->GetComponent<CareeTaskItem>();
    // Rows are matched by the id stored in the item, not by child index, since the children stand
    // in reverse table order.
    const auto row = item ? table->GetTasksLifeExcelItem(item->taskId) : nullptr;
    if (row) item->Init(*row);
  }
}

void CareeTaskPanel::ScrollToCurrent() {
  // The current step in the middle of the view; past the last step, the top.
  auto* view = SceneLookup::Get<engine::ScrollRect>(Root(), kViewPath);
  engine::GameObject* content = SceneLookup::Object(Root(), kContentPath);
  if (!view || !content || !view->content || !view->viewport) return;
  const int current = TaskManager::Instance().CurrentLifeTaskId();
  engine::GameObject* entry = nullptr;
  for (int i = 0; i < content->ChildCount() && !entry; ++i) {
    auto* item = content->GetChild(i)->GetComponent<CareeTaskItem>();
    if (item && item->taskId == current) entry = item->gameObject();
  }
  if (!entry) {
    view->SetVerticalNormalizedPosition(1);
    return;
  }
  const auto box = view->content->rect();
  const float viewHeight = view->viewport->rect().height;
  const float travel = box.height - viewHeight;
  // Content no taller than the view has nothing to scroll, and a travel of 0 would divide by zero
  // below.
  if (travel <= 0) return;
  // box.y is the content's bottom edge in its own space, so this is the height above that edge.
  // With content 2000 high, a view of 800 and an entry 1000 up, the position is (1000 - 400) /
  // 1200 = 0.5. An entry 100 up gives -0.25, clamped to 0, the bottom.
  const float fromBottom = entry->transform()->localPosition().y - box.y;
  view->SetVerticalNormalizedPosition(std::clamp((fromBottom - viewHeight / 2) / travel, 0.0f, 1.0f));
}

void CareeTaskPanel::FitListToNode() {
  auto rectAt = [this](const char* path) -> engine::RectTransform* {
    engine::GameObject* object = SceneLookup::Object(Root(), path);
    return object ? object->rectTransform() : nullptr;
  };
  engine::GameObject* node = SceneLookup::Object(Root(), kNodePath);
  engine::RectTransform* header = rectAt(kHeaderPath);
  engine::RectTransform* list = rectAt(kListPath);
  if (!node || node->activeSelf() || !header || !list) return;
  // The list stretches from the header's top to its own bottom edge, taking both pivots as
  // centered. A header at y 300, 200 high, and a list at y -100, 600 high, give top 400 and bottom
  // -400: a list 800 high at y 0. The bottom edge stays put, so a repeated call gives the same
  // result.
  const float top = header->localPosition().y + header->rect().height / 2;
  const float bottom = list->localPosition().y - list->rect().height / 2;
  list->SetSizeDelta({list->sizeDelta().x, top - bottom});
  list->SetLocalPosition({list->localPosition().x, (top + bottom) / 2, 0});
}

// --- a stream's progress --------------------------------------------------------------------

void CareeTaskPanel::OnShow(const KorvoSDK::PanelArgs& args) {
  for (const auto& arg : args) {
    const auto* action = std::any_cast<engine::Action>(&arg);
    // Once an action is stored, later ones are skipped, so one opening does not count the stream
    // twice. Opened without an action, the panel just shows the ladder.
    if (!action || InProgress()) continue;
    goOn = *action;
    // Counted at once, so that a close of the app during the show keeps the stream's count.
    if (auto* node = Node()) {
      node->UpdateTask(engine::Action::Bind(this, &CareeTaskPanel::OnProgressPlayed));
    } else {
      // With no node to play on, go straight to the closing steps, or the waiting game would never
      // continue.
      OnProgressPlayed();
    }
  }
}

void CareeTaskPanel::OnProgressPlayed() {
  RefreshLadder();
  FitListToNode();  // the last step done: its node has gone
  // The player may close the panel during this hold. GoOn then finds goOn empty when the timer
  // fires, and the game does not go on twice.
  KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().RepeatInterval(false, 1, kHoldSeconds, {},
                                                                  engine::Action::Lambda(this, [this] {
                                                                    CloseWindow();
                                                                    GoOn();
                                                                  }));
}

void CareeTaskPanel::CloseEarly() {
  CloseWindow();
  GoOn();
}

void CareeTaskPanel::GoOn() {
  if (!InProgress()) return;
  engine::Action next = std::move(goOn);
  // A moved-from action need not be empty, so it is cleared explicitly. This comes before the
  // payment and the call, so a nested GoOn stops at the check above.
  goOn = {};
  // A show cut short has not reached its lock: its prize is paid here, once.
  TaskManager::Instance().PayDueLifeAwards();
  // Called last, so what follows already sees the owed prizes paid.
  next();
}
