#include "services/ServicesComponents.h"

#include "services/config/GameConfig.h"
#include "services/native/NativeCallUnity.h"
#include "services/platform/StandInAdScreen.h"

void RegisterServicesComponents() {
  GameConfig::RegisterComponent();
  NativeCallUnity::RegisterComponent();
  StandInAdScreen::RegisterComponent();
}
