#pragma once
// A fresh engine per test with the service layer back to a fresh process: no publisher
// SDK platform, no timers, no listeners, the built version, a fake local calendar.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "engine/DateTime.h"
#include "services/analytics/AnalyticsProfile.h"

namespace services_testing {

class ServicesTest : public testing_support::EngineTest {
 protected:
  ServicesTest();
  ~ServicesTest() override;

  // The local calendar the services read.
  engine::DateTime now{2026, 3, 1, 8, 0, 0};

  // What the publisher SDK received.
  std::vector<nlohmann::ordered_json> Records() const;
  // The last user property of that key, null when none was sent.
  nlohmann::ordered_json UserProperty(const std::string& key) const;
  // One app launch: the publisher bridge starts as at boot (state kept in the preferences).
  void Launch();
};

// A player profile with fixed values.
class FakeProfile : public AnalyticsProfile {
 public:
  int createTeaNum = 0, bakeryWorkNum = 0, pkNum = 0, completeGameNum = 0, playerMoney = 0, pkSceneId = 0;
  float times[5] = {0, 0, 0, 0, 0};

  int CreateTeaNum() const override { return createTeaNum; }
  int BakeryWorkNum() const override { return bakeryWorkNum; }
  int PKNum() const override { return pkNum; }
  int CompleteGameNum() const override { return completeGameNum; }
  int PlayerMoney() const override { return playerMoney; }
  int GetPkSceneId() const override { return pkSceneId; }
  float PlayTime(PlayClock clock) const override { return times[static_cast<int>(clock)]; }
  void SetPlayTime(PlayClock clock, float seconds) override { times[static_cast<int>(clock)] = seconds; }
};

}  // namespace services_testing
