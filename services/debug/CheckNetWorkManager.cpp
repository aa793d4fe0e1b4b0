/*
 * Runs an endless coroutine that checks the connection, opens or closes the notice by the result,
 * and waits before the next look.
 */
#include "services/debug/CheckNetWorkManager.h"

#include "engine/ComponentRegistry.h"
#include "framework/panel/NetWorkPanel.h"
#include "framework/panel/PanelController.h"
#include "services/native/DeviceUtils.h"

// Keeps the object across scene changes, so the loop started in Start goes on.
void CheckNetWorkManager::Awake() { gameObject()->DontDestroyOnLoad(); }

void CheckNetWorkManager::Start() { StartRoutine(CheckLoop()); }

engine::Routine CheckNetWorkManager::CheckLoop() {
  co_await engine::WaitForSeconds(kFirstCheck);
  for (;;) {
    CheckNetWork();
    co_await engine::WaitForSeconds(kCheckInterval);
  }
}

void CheckNetWorkManager::CheckNetWork() {
  auto& panels = KorvoSDK::PanelController::Instance();
  // Acts on the present state, not on a change, so Close also runs when no notice is open.
  if (DeviceUtils::GetIsNetworkConnected()) panels.Close("NetWorkPanel");
  else panels.Open<KorvoSDK::NetWorkPanel>();
}

void CheckNetWorkManager::RegisterComponent() {
  engine::ComponentRegistry::Instance().Register<CheckNetWorkManager>("CheckNetWorkManager");
}
