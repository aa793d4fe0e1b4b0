// Attribution: the start-up it hands the service, the device properties, and the
// online-time and ad-count events with their memory gate.
#include <gtest/gtest.h>

#include <fstream>

#include "ServicesTest.h"
#include "engine/NativeDevice.h"
#include "engine/PlayerPrefs.h"
#include "engine/PublisherSdk.h"
#include "framework/EventCenter.h"
#include "framework/SDKTimer.h"
#include "services/SDKInitType.h"
#include "services/attribution/AFManager.h"
#include "services/config/SDKLocalData.h"
#include "services/ids/SDKID.h"
#include "services/platform/AttributionSdk.h"

namespace services_testing {
namespace {

// Runs the attribution component against a service that records the calls it gets. The constructor
// plants a device id, launches and loads the ids; a test may then set counters or clear a key
// before Start adds the component, because start-up already depends on them. Online time and ad
// counts go in through SDKLocalData, and what was sent is read back from the records. Those are
// static, so they are cleared before and after each test.
class AFManagerTest : public ServicesTest {
 protected:
  AFManagerTest() {
    AttributionSdk::ResetForTests();
    engine::PlayerPrefs::SetString(engine::PublisherSdk::kDeviceIdKey, "dev-9");
    Launch();
    SDKID::InitIDs();
  }
  ~AFManagerTest() override { AttributionSdk::ResetForTests(); }

  AFManager* Start(std::int64_t memoryMB) {
    // The memory has to be in place before AddComponent: it decides both the reported property and
    // whether events are sent.
    engine::NativeDevice::Facts().memoryMB = memoryMB;
    auto* go = engine::GameObject::Create("AFManager");
    return go->AddComponent<AFManager>();
  }
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (auto& r : AttributionSdk::Records())
      if (r["type"] == "event") names.push_back(r["event"]);
    return names;
  }
};

TEST_F(AFManagerTest, StartsTheServiceWithTheUserIdAndNoKeyInTheClear) {
  Start(4096);
  auto records = AttributionSdk::Records();
  std::vector<std::string> types;
  for (auto& r : records) types.push_back(r["type"]);
  EXPECT_EQ(types,
            (std::vector<std::string>{"debug", "host", "init", "customer_user_id", "start", "ad_revenue_start"}));
  // The record only says that a key was set; the searches below check that its text reached
  // neither the service's log file nor the game log.
  EXPECT_EQ(records[2]["devKeySet"], true);
  EXPECT_EQ(records[3]["id"], "dev-9|" + SDKID::HalcyId);
  EXPECT_EQ(UserProperty("_memory_size"), 4);
  EXPECT_EQ(UserProperty("is_system_rooted"), 0);
  std::ifstream file(engine::Engine::Get().options().dataDir / AttributionSdk::kLogFile);
  std::string all((std::istreambuf_iterator<char>(file)), {});
  EXPECT_EQ(all.find(SDKID::AfDevKey), std::string::npos);
  EXPECT_EQ(all.find(SDKID::AfAppId), std::string::npos);
  for (auto& r : log_.records()) EXPECT_EQ(r.text.find(SDKID::AfDevKey), std::string::npos) << r.text;
}

TEST_F(AFManagerTest, TheConversionDataAnnouncesTheServiceOnTheMainThread) {
  std::vector<SDKInitSuccessType> kinds;
  auto* owner = engine::GameObject::Create("Listener");
  KorvoSDK::EventCenter::AddListener(
      SDKInitType::InitSuccess,
      engine::Delegate<SDKInitSuccessType>::Lambda(owner, [&](SDKInitSuccessType k) { kinds.push_back(k); }));
  Start(4096);
  RunFor(1.0);
  EXPECT_TRUE(kinds.empty());  // the service answers later
  RunFor(1.0);
  EXPECT_EQ(kinds, std::vector<SDKInitSuccessType>{SDKInitSuccessType::AfInitSuccess});
}

TEST_F(AFManagerTest, AnEmptyDevKeyStartsNothing) {
  SDKID::AfDevKey.clear();
  AFManager* af = Start(4096);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "请在菜单栏【SDK】中检查AfDevKey"));
  EXPECT_TRUE(AttributionSdk::Records().empty());
  EXPECT_EQ(af->onlineTimeTimer(), 0);
}

TEST_F(AFManagerTest, OnlineTimeEventsUpToAnHourThenTheIntervalEnds) {
  // The publisher bridge's ticker counts the total on; the attribution reads it each second.
  SDKLocalData::SetTotalOnLineTime(3590);
  AFManager* af = Start(4096);
  ASSERT_NE(af->onlineTimeTimer(), 0);
  while (SDKLocalData::TotalOnLineTime() < 3600) RunFor(1.0);
  // The ticker and the interval run apart, so when the total reaches 3600 the interval may not
  // have read it yet; both outcomes are right here and the next second settles it. The 60 is 3600
  // s in minutes.
  EXPECT_TRUE(Events().empty() || Events() == std::vector<std::string>{"online_time_Lv.60"});
  RunFor(1.0);
  EXPECT_EQ(Events(), std::vector<std::string>{"online_time_Lv.60"});
  RunFor(2.0);
  // The total counts on past the hour while the interval is gone, so no second event follows.
  EXPECT_GT(SDKLocalData::TotalOnLineTime(), 3601);
  EXPECT_FALSE(KorvoSDK::SDKTimer::GetTimer(af->onlineTimeTimer()).has_value());
  EXPECT_EQ(Events().size(), 1u);
}

TEST_F(AFManagerTest, AnHourOnlineAtLaunchStartsNoInterval) {
  SDKLocalData::SetTotalOnLineTime(3600);
  EXPECT_EQ(Start(4096)->onlineTimeTimer(), 0);
}

TEST_F(AFManagerTest, AdCountsEveryFiveBelowFifty) {
  Start(4096);
  // Counts written back to nothing are no ads seen: no event for 0.
  SDKLocalData::SetRewardAdShowedCount(0);
  EXPECT_TRUE(Events().empty());
  SDKLocalData::SetIntsertAdShowedCount(4);
  EXPECT_TRUE(Events().empty());
  SDKLocalData::SetRewardAdShowedCount(1);
  EXPECT_EQ(Events(), std::vector<std::string>{"video_count_5"});
  // The event goes by the sum of both counts: 1 + 49 = 50 is past the range and sends nothing, 1 +
  // 44 = 45 sends video_count_45. Earlier, 0 + 4 was no multiple of five and 1 + 4 was.
  SDKLocalData::SetIntsertAdShowedCount(49);
  SDKLocalData::SetIntsertAdShowedCount(44);
  EXPECT_EQ(Events(), (std::vector<std::string>{"video_count_5", "video_count_45"}));
}

TEST_F(AFManagerTest, TwoGigabytesSetThePropertyButSendNoEvents) {
  SDKLocalData::SetTotalOnLineTime(298);
  Start(2048);
  EXPECT_EQ(UserProperty("_memory_size"), 2);
  RunFor(3.0);
  // The total must have got from 298 to 300 s, so that the empty list covers online time as well
  // as the ad count of five, which does send an event at 4096 MB.
  ASSERT_GE(SDKLocalData::TotalOnLineTime(), 300);
  SDKLocalData::SetIntsertAdShowedCount(5);
  EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace services_testing
