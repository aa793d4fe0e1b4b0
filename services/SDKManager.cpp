#include "services/SDKManager.h"

#include "engine/Log.h"
#include "services/ads/AdsController.h"
#include "services/halcy/HalcyController.h"
#include "services/ids/SDKID.h"
#include "services/native/NativeController.h"

void SDKManager::InitSDKIds() {
  engine::Log::Info("初始化SDKID");
  SDKID::InitIDs();
}

void SDKManager::InitHalcy() {
  engine::Log::Info("初始化Halcy");
  HalcyController::Init();
}

void SDKManager::InitAds() {
  engine::Log::Info("初始化广告");
  if (!NativeController::CanInitAds()) {
    engine::Log::Info("原生端暂不允许初始化广告");
    return;
  }
  AdsController::Init();
}
