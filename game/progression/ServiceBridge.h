#pragma once
// What the player-state managers ask of the platform services: the publisher SDK's online
// parameters, the remote A/B weights and a few analytics events. The services layer
// installs its implementation at its start-up; until then a do-nothing one answers: every
// online parameter is "", there are no remote A/B weights and events go nowhere.
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ServiceBridge {
 public:
  virtual ~ServiceBridge() = default;

  // Publisher SDK online parameter; "" when unset.
  virtual std::string GetOnlineParamsByKey(const std::string& /*key*/) { return ""; }
  // The A/B weights of the remote configuration, nothing when it has none.
  virtual std::optional<std::vector<std::string>> GetABTestConfig() { return std::nullopt; }
  virtual void SetABTest1GroupProperty(const std::string& /*group*/) {}
  virtual void GetMoneyEvent(const std::string& /*source*/, int /*amount*/) {}
  virtual void DailyTaskComplete(int /*id*/) {}
  virtual void LifeTaskComplete(int /*id*/) {}

  static ServiceBridge& Get();
  // Null puts the do-nothing bridge back.
  static void Install(std::unique_ptr<ServiceBridge> bridge);
};
