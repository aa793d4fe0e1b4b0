/*
 * Makes the service components known to the engine by calling each class's own RegisterComponent.
 * The list is written by hand, so a new service component that a scene or layout file names needs
 * a call of its own here.
 */
#include "services/ServicesComponents.h"

#include "services/config/GameConfig.h"
#include "services/crash/CrashReportInit.h"
#include "services/debug/CheckNetWorkManager.h"
#include "services/debug/SDKDebugManager.h"
#include "services/feedback/FeedBackPanel.h"
#include "services/feedback/IosPraisePanel.h"
#include "services/native/NativeCallUnity.h"
#include "services/online/OnLineConfig.h"
#include "services/platform/StandInAdScreen.h"

void RegisterServicesComponents() {
  GameConfig::RegisterComponent();
  CrashReportInit::RegisterComponent();
  CheckNetWorkManager::RegisterComponent();
  SDKDebugManager::RegisterComponent();
  FeedBackPanel::RegisterComponent();
  IosPraisePanel::RegisterComponent();
  NativeCallUnity::RegisterComponent();
  StandInAdScreen::RegisterComponent();
  OnLineConfig::RegisterComponent();
}
