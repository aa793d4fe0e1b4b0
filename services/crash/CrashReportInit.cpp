/*
 * Configures the crash agent in one pass when the component wakes, initializes it, hands it the
 * extras callback and then removes the component. The callback gathers screen and device facts
 * anew on each call and touches no instance state.
 */
#include "services/crash/CrashReportInit.h"

#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NativeDevice.h"
#include "services/ids/SDKID.h"
#include "services/platform/CrashAgent.h"

void CrashReportInit::Awake() {
  // The settings go in first, so that they are in place by the time InitWithAppId runs.
  CrashAgent::ConfigDebugMode(false);
  CrashAgent::ConfigDefault("", "", "", 0);
  CrashAgent::ConfigAutoReportLogLevel(kReportLevel);
  CrashAgent::ConfigAutoQuitApplication(false);
  if (appId.empty()) appId = SDKID::CrashReportId;
  CrashAgent::InitWithAppId(appId);
  CrashAgent::EnableExceptionHandler(engine::Engine::Get().options().dataDir);
  CrashAgent::SetExtrasHandler(&CrashReportInit::CrashExtras);
  // Only this component goes, not its object. CrashExtras is static, so the agent can still call
  // it afterwards.
  engine::Destroy(this);
}

std::map<std::string, std::string> CrashReportInit::CrashExtras() {
  engine::Log::Info("extra handler");
  const engine::DeviceFacts& device = engine::NativeDevice::Facts();
  std::map<std::string, std::string> extras;
  // Width comes first: a screen 1080 wide and 1920 high gives "1080x1920".
  extras["ScreenSolution"] = std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
  extras["deviceModel"] = device.model;
  extras["deviceName"] = device.brand + " " + device.model;
  extras["deviceType"] = "Handheld";
  extras["deviceUId"] = device.deviceUniqueIdentifier;
  // No graphics device stands behind the headless renderer.
  extras["gDId"] = "0";
  extras["gDName"] = "none";
  extras["gDVdr"] = "none";
  extras["gDVer"] = "none";
  extras["gDVdrID"] = "0";
  extras["graphicsMemorySize"] = "0";
  extras["systemMemorySize"] = std::to_string(device.memoryMB);
  extras["engineVersion"] = engine::Application::version();
  engine::Log::Info("Package extra data");
  return extras;
}

void CrashReportInit::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<CrashReportInit>("CrashReportInit")
      .Field("appId", &CrashReportInit::appId);
}
