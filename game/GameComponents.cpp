/*
 * Makes the game's components known to the engine and hooks the game's managers into start-up.
 * Registration covers the framework first, then the room's and the hub's screens with their list
 * entries, then the food, modes, making and services groups through their own functions. Start-up
 * is a single hook whose work runs inside the callback given to SDKManager: it initializes
 * CommonManager, then connects the vibration switch, the analytics profile and the ad timer to the
 * game's data. These connections let the framework and the services ask for game values through
 * callbacks.
 */
#include "game/GameComponents.h"

#include "engine/Engine.h"
#include "framework/FrameworkComponents.h"
#include "framework/panel/PanelTypes.h"
#include "framework/ui/Tools.h"
#include "game/making/FoodComponents.h"
#include "game/making/MakingComponents.h"
#include "game/modes/ModesComponents.h"
#include "game/progression/BubbleItem.h"
#include "game/progression/BubbleTask.h"
#include "game/progression/BuyPanel.h"
#include "game/progression/CareeTaskItem.h"
#include "game/progression/CareeTaskPanel.h"
#include "game/progression/CareerTaskNode.h"
#include "game/progression/ChangeNamePanel.h"
#include "game/progression/CommonManager.h"
#include "game/progression/DailyTaskItem.h"
#include "game/progression/DailyTaskPanel.h"
#include "game/progression/DrawPanel.h"
#include "game/progression/DressItem.h"
#include "game/progression/DressPanel.h"
#include "game/progression/FlyCoinPanel.h"
#include "game/progression/FoodSponsorPanel.h"
#include "game/progression/GameEndPanel.h"
#include "game/progression/GameLanuch.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/GetRewardPanel.h"
#include "game/progression/GiftPanel.h"
#include "game/progression/HeadItem.h"
#include "game/progression/JumpPanel.h"
#include "game/progression/KiromaGetPanel.h"
#include "game/progression/KiromaPanel.h"
#include "game/progression/LevelUpPanel.h"
#include "game/progression/LoadingPanelAnim.h"
#include "game/progression/MainPanel.h"
#include "game/progression/NewDressGetPanel.h"
#include "game/progression/NewTaskGetDress.h"
#include "game/progression/NewTaskGetMoney.h"
#include "game/progression/NewTaskItem.h"
#include "game/progression/NewTaskPanel.h"
#include "game/progression/NextFoodPanel.h"
#include "game/progression/PraisePanel.h"
#include "game/progression/ProfileAnalytics.h"
#include "game/progression/SettingPanel.h"
#include "game/progression/SponsorNode.h"
#include "game/progression/TaskTipsNode.h"
#include "services/SDKManager.h"
#include "services/ServicesComponents.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

// Two ways of registering are mixed here: a type's own RegisterComponent, used for list entries
// and other parts, and PanelClass::Register for screens. A new screen that is to be opened by
// name, as BuyPanel is through OpenByName, belongs with the second kind.
void RegisterGameComponents() {
  KorvoSDK::RegisterFrameworkComponents();
  GameLanuch::RegisterComponent();
  LoadingPanelAnim::RegisterComponent();
  JumpPanel::RegisterComponent();
  FlyCoinPanel::RegisterComponent();
  BubbleItem::RegisterComponent();
  HeadItem::RegisterComponent();
  // The live-stream room's screens, by name for the layers that open them from above.
  using KorvoSDK::PanelClass;
  PanelClass::Register<MainPanel>();
  PanelClass::Register<GameEndPanel>();
  PanelClass::Register<FoodSponsorPanel>();
  PanelClass::Register<NextFoodPanel>();
  PanelClass::Register<LevelUpPanel>();
  PanelClass::Register<TaskTipsNode>();
  PanelClass::Register<GetRewardPanel>();
  PanelClass::Register<SponsorNode>();
  PanelClass::Register<BuyPanel>();
  PanelClass::Register<DrawPanel>();
  PanelClass::Register<GiftPanel>();
  PanelClass::Register<NewDressGetPanel>();
  // The hub's own screens: tasks, career, dress-up, settings, name and rating.
  BubbleTask::RegisterComponent();
  // These are parts of the hub screens rather than screens themselves, so they register directly
  // and not through PanelClass.
  DailyTaskItem::RegisterComponent();
  NewTaskItem::RegisterComponent();
  CareeTaskItem::RegisterComponent();
  CareerTaskNode::RegisterComponent();
  DressItem::RegisterComponent();
  PanelClass::Register<DailyTaskPanel>();
  PanelClass::Register<NewTaskGetMoney>();
  PanelClass::Register<NewTaskGetDress>();
  PanelClass::Register<NewTaskPanel>();
  PanelClass::Register<CareeTaskPanel>();
  PanelClass::Register<DressPanel>();
  PanelClass::Register<KiromaPanel>();
  PanelClass::Register<KiromaGetPanel>();
  PanelClass::Register<SettingPanel>();
  PanelClass::Register<ChangeNamePanel>();
  PanelClass::Register<PraisePanel>();
  RegisterFoodComponents();
  RegisterModesComponents();
  RegisterMakingComponents();
  RegisterServicesComponents();
}

// The reference is used just to add the hook. The hook captures nothing, so it keeps no hold on
// `engine` or on any local.
void RegisterGameStartup(engine::Engine& engine) {
  // One ordered start-up: the common one first (everything after it reads the save store
  // and the tables), then the services.
  engine.AddStartupHook([] {
    // Everything below sits in the callback, so none of it happens before InitSDK makes that call.
    // Code that relies on the save store must not move out in front of it.
    SDKManager::InitSDK([] {
      CommonManager::Instance().Init();
      // The toolbox vibrates only while the player's switch is on.
      KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().vibrationSwitch = [] {
        // The flag is read at every call rather than copied once, so a change of the setting
        // counts from the next vibration on. DoVibrator returns before any native call when this
        // answers false.
        return GameMainManager::Instance().isZhendong;
      };
      AnalyticsController::SetProfile(std::make_shared<ProfileAnalytics>());
      // A function is handed over instead of a number, so the interval is fetched from
      // CommonManager whenever it is asked for.
      AdsController::SetInsertTimeSource([] { return CommonManager::Instance().GetInsertTime(); });
    });
  });
}
