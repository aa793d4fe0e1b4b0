/*
 * Keeps one replaceable bridge and, by default, forwards its calls to the toolbox or opens panels
 * by name. The slot is filled on first use and Install never leaves it empty, so Get can
 * dereference it without a check.
 */
#include "game/progression/ScreenBridge.h"

#include "framework/SingleTon.h"
#include "framework/panel/PanelController.h"
#include "framework/ui/Tools.h"

namespace {

std::unique_ptr<ScreenBridge>& Slot() {
  static std::unique_ptr<ScreenBridge> slot = std::make_unique<ScreenBridge>();
  return slot;
}

}  // namespace

ScreenBridge& ScreenBridge::Get() { return *Slot(); }
void ScreenBridge::Install(std::unique_ptr<ScreenBridge> bridge) {
  // The previous bridge is destroyed here, so a reference obtained from Get must not be kept
  // across an Install.
  Slot() = bridge ? std::move(bridge) : std::make_unique<ScreenBridge>();
}

void ScreenBridge::ShowFlyCoin(int amount, std::optional<engine::Vector3> from, int coins) {
  KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().ShowFlyCoin(amount, from, coins);
}

void ScreenBridge::OpenPraisePanel() { KorvoSDK::PanelController::Instance().OpenByName("PraisePanel"); }

void ScreenBridge::OpenGetRewardPanel() { KorvoSDK::PanelController::Instance().OpenByName("GetRewardPanel"); }

void ScreenBridge::OpenPKGiftBox() { KorvoSDK::PanelController::Instance().OpenByName("PKEndGiftNode"); }
