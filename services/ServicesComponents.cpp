#include "services/ServicesComponents.h"

#include "services/config/GameConfig.h"
#include "services/native/NativeCallUnity.h"
#include "services/online/OnLineConfig.h"

void RegisterServicesComponents() {
  GameConfig::RegisterComponent();
  NativeCallUnity::RegisterComponent();
  OnLineConfig::RegisterComponent();
}
