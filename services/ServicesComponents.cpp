#include "services/ServicesComponents.h"

#include "services/config/GameConfig.h"
#include "services/native/NativeCallUnity.h"

void RegisterServicesComponents() {
  GameConfig::RegisterComponent();
  NativeCallUnity::RegisterComponent();
}
