/*
 * Runs the service start-up as one fixed sequence, each step logged and callable by itself. The
 * ids come before the ads because AdsController::Init passes them on to the ad platform. The ads
 * are the one step that can be put off.
 */
#include "services/SDKManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/ads/AdsController.h"
#include "services/attribution/AFManager.h"
#include "services/halcy/HalcyController.h"
#include "services/ids/SDKID.h"
#include "services/native/NativeController.h"
#include "services/platform/AnalyticsServiceSdk.h"
#include "services/platform/CrashAgent.h"

void SDKManager::InitSDK(const std::function<void()>& commonStartup) {
  engine::Log::Info("初始化通用模块");
  // An empty function is skipped, since calling it would throw std::bad_function_call.
  if (commonStartup) commonStartup();
  InitSDKIds();
  InitCrashReport();
  InitHalcy();
  InitAttribution();
  InitAnalyticsService();
  InitAds();
}

void SDKManager::InitSDKIds() {
  engine::Log::Info("初始化SDKID");
  SDKID::InitIDs();
}

void SDKManager::InitCrashReport() {
  engine::Log::Info("初始化崩溃报告");
  CrashAgent::ConfigDebugMode(false);
  CrashAgent::EnableExceptionHandler(engine::Engine::Get().options().dataDir);
}

void SDKManager::InitHalcy() {
  engine::Log::Info("初始化Halcy");
  HalcyController::Init();
}

void SDKManager::InitAttribution() {
  engine::Log::Info("初始化归因");
  // A scene singleton: it lives for the whole process, over every scene load.
  auto* go = engine::GameObject::Create("AFManager");
  go->DontDestroyOnLoad();
  go->AddComponent<AFManager>();
}

void SDKManager::InitAnalyticsService() {
  engine::Log::Info("初始化分析服务");
  AnalyticsServiceSdk::SetAnalyticsCollectionEnabled(true);
}

void SDKManager::InitAds() {
  engine::Log::Info("初始化广告");
  // A refusal leaves the ads unstarted until InitAds is called again; the steps before it are not
  // repeated.
  if (!NativeController::CanInitAds()) {
    engine::Log::Info("原生端暂不允许初始化广告");
    return;
  }
  AdsController::Init();  // once, however often the native side calls back
}
