#include "services/ServicesComponents.h"

#include "services/config/GameConfig.h"
#include "services/crash/CrashReportInit.h"
#include "services/native/NativeCallUnity.h"
#include "services/online/OnLineConfig.h"

void RegisterServicesComponents() {
  GameConfig::RegisterComponent();
  CrashReportInit::RegisterComponent();
  NativeCallUnity::RegisterComponent();
  OnLineConfig::RegisterComponent();
}
