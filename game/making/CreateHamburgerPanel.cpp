/*
 * Runs the burger workshop as a step counter over seven lists. NextStep reads step, fills the list
 * from the table entry of that number and records what the step just left had chosen. A tap comes
 * back through the OnCreateChooseItem event to OnChooseItem, which passes the item to the matching
 * Hamburger method and offers next. Once step passes kSteps, NextStep records the flag and calls
 * FinishMaking, which hands the burger over to the profile.
 */
#include "game/making/CreateHamburgerPanel.h"

#include "config/GameTableManager.h"
#include "framework/EventCenter.h"
#include "framework/resource/Loader.h"
#include "game/making/ChooseItem.h"
#include "game/progression/DailyTaskType.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameLanuch.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/TaskManager.h"
#include "services/analytics/AnalyticsController.h"

namespace {
// The burger's progress events: the step left, from the bottom bun (22) to the flag (28).
constexpr int kFirstStepEvent = 21;
constexpr int kFinishEvent = 29;
// The prompts of the seven layers, from the bottom bun (731) to the flag (737).
constexpr int kFirstStepTips = 731;
}  // namespace

void CreateHamburgerPanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasWindows;
}

void CreateHamburgerPanel::Awake() {
  MakingPanel::Awake();
  KorvoSDK::EventCenter::AddListener(GameEvent::OnCreateChooseItem, this, &CreateHamburgerPanel::OnChooseItem);
}

void CreateHamburgerPanel::OnDestroy() {
  // Must name the same event and method as Awake; a registration left behind would point at a
  // destroyed panel.
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnCreateChooseItem, this, &CreateHamburgerPanel::OnChooseItem);
  MakingPanel::OnDestroy();
}

void CreateHamburgerPanel::Inited() {
  MakingPanel::Inited();
  FindSharedNodes("bg/nextStepBtn");
  BindSharedButtons();
  InitView();
}

void CreateHamburgerPanel::InitView() {
  ShowDress();
  step = static_cast<int>(CreateHamStep::ChooseBottom);
  if (auto* parent = capNode.Get())
    if (engine::GameObject* made = ResourceFramework::Loader::Instantiate(kBurgerPath, parent))
      hamburger = made->GetComponent<Hamburger>();
  // The order matters: the burger has to exist before the first choice, and NextStep has to fill
  // the list before Entries is read. The tap on entry 0 then reaches ChooseBottom through the
  // event.
  NextStep();
  // The first bottom bun is taken at once, so the first step can be left straight away.
  auto entries = Entries();
  if (!entries.empty()) entries.front()->OnMonoClick();
  RefreshMoney();
}

void CreateHamburgerPanel::NextStep() {
  ClearChooseList();
  // After the flag, step is 8. RecordStepLeft covers the first six layers, so the flag is recorded
  // here, as event 21 + 7 = 28, with 0 when there is no burger.
  if (step > kSteps) {
    int flag = hamburger ? hamburger->flagId : 0;
    AnalyticsController::CreateProgressEvent(kFirstStepEvent + kSteps, flag);
    GameMainManager::Instance().AddPlayerChoose(flag);
    FinishMaking();
    return;
  }
  const auto& tables = GameTableManager::Instance().hamStepConfig;
  auto it = tables.find(step);
  if (it != tables.end() && it->second) {
    GameLanuch* launch = GameLanuch::_instance.Get();
    RefreshChooseList(launch && launch->isAllShow ? AllChoiceRows(*it->second) : BuildStandardChoiceList(*it->second),
                      false);
  }
  UpdatePageStep();
  RefreshPageArrows();
  RecordStepLeft();
  // Each layer has its own prompt.
  SetTips(kFirstStepTips + step - 1);
  PlayTipsState(kAttentionState);
}

// Runs after step has moved on, so it looks one layer back: entering the cheese at step 3 takes
// ids[1], the patty, and sends event 21 + 3 - 1 = 23. Step 1 has nothing behind it, and steps 2 to
// 7 keep the index within the six ids.
void CreateHamburgerPanel::RecordStepLeft() {
  Hamburger* ham = hamburger.Get();
  if (!ham || step <= static_cast<int>(CreateHamStep::ChooseBottom)) return;
  const int ids[] = {ham->bottomId, ham->meatId, ham->cheeseId, ham->dishesId, ham->sauceId, ham->breadId};
  const int left = ids[step - 2];
  AnalyticsController::CreateProgressEvent(kFirstStepEvent + step - 1, left);
  GameMainManager::Instance().AddPlayerChoose(left);
}

void CreateHamburgerPanel::OnChooseItem(int id, int index) {
  if (!TakesChoice(id, index)) return;
  HideGuideHand();
  HighlightEntry(index);
  if (Hamburger* ham = hamburger.Get()) {
    switch (static_cast<CreateHamStep>(step)) {
      case CreateHamStep::ChooseBottom: ham->ChooseBottom(id); break;
      case CreateHamStep::ChooseMeat: ham->ChooseMeat(id); break;
      case CreateHamStep::ChooseCheese: ham->ChooseCheese(id); break;
      case CreateHamStep::ChooseDishes: ham->ChooseDishes(id); break;
      // The sauce also gets its place in the list, counted from 1: the first entry passes 1.
      case CreateHamStep::ChooseSauce: ham->ChooseSauce(id, index + 1); break;
      case CreateHamStep::ChooseBread: ham->ChooseBread(id); break;
      case CreateHamStep::ChooseFlag: ham->ChooseFlag(id); break;
      default: break;
    }
  }
  OfferNext();
}

void CreateHamburgerPanel::ShowGuideHand() {
  if (GameMainManager::Instance().CreateTeaNum() > 1) return;
  if (auto* hand = clickHand.Get()) hand->SetActive(true);
}

void CreateHamburgerPanel::FinishMaking() {
  AnalyticsController::CreateProgressEvent(kFinishEvent, 0);
  Hamburger* ham = hamburger.Get();
  // The argument 1 is the completion screen's code for the burger. The createHam flag set next is
  // what that screen tests when the burger is the second food.
  HandOver(ham ? ham->gameObject() : nullptr, GameMainManager::Instance().createHamNode, {1});
  GameMainManager::Instance().createHam = true;
  TaskManager::Instance().UpdateDailyTaskData(DailyTaskType::CreateHam, 1);
}
