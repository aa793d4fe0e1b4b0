/*
 * Keeps one replaceable instance of each bridge type, and sends the screen bridge's coin effect to
 * FlyCoinPanel.
 */
#include "game/progression/FlyCoinPanel.h"
#include "game/progression/ScreenBridge.h"
#include "game/progression/ServiceBridge.h"

namespace {

// Each bridge type gets its own static slot, filled with a default object on first use.
template <class Bridge>
std::unique_ptr<Bridge>& Slot() {
  static std::unique_ptr<Bridge> slot = std::make_unique<Bridge>();
  return slot;
}

}  // namespace

ServiceBridge& ServiceBridge::Get() { return *Slot<ServiceBridge>(); }
void ServiceBridge::Install(std::unique_ptr<ServiceBridge> bridge) {
  // A null bridge restores the default. The old object is destroyed here, so don't keep a
  // reference from Get across an Install.
  Slot<ServiceBridge>() = bridge ? std::move(bridge) : std::make_unique<ServiceBridge>();
}

ScreenBridge& ScreenBridge::Get() { return *Slot<ScreenBridge>(); }
void ScreenBridge::Install(std::unique_ptr<ScreenBridge> bridge) {
  Slot<ScreenBridge>() = bridge ? std::move(bridge) : std::make_unique<ScreenBridge>();
}


void ScreenBridge::ShowFlyCoin(int amount, std::optional<engine::Vector3> from, int coins) {
  FlyCoinPanel::Show(amount, from, coins);
}
