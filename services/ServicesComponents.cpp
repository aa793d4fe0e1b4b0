#include "services/ServicesComponents.h"

#include "services/config/GameConfig.h"
#include "services/crash/CrashReportInit.h"
#include "services/native/NativeCallUnity.h"
#include "services/online/OnLineConfig.h"
#include "services/platform/StandInAdScreen.h"

void RegisterServicesComponents() {
  GameConfig::RegisterComponent();
  CrashReportInit::RegisterComponent();
  NativeCallUnity::RegisterComponent();
  StandInAdScreen::RegisterComponent();
  OnLineConfig::RegisterComponent();
}
