#include <gtest/gtest.h>

#include "ServicesTest.h"
#include "engine/GameObject.h"
#include "engine/NativeBridge.h"
#include "engine/NativeDevice.h"
#include "engine/PlayerPrefs.h"
#include "engine/PublisherSdk.h"
#include "services/halcy/HalcyController.h"
#include "services/native/AndroidNativePlatform.h"
#include "services/native/DeviceUtils.h"
#include "services/native/NativeCallUnity.h"
#include "services/native/NativeController.h"

using engine::NativeBridge;
using engine::NativeValue;
using services_testing::ServicesTest;

class NativeBridgeTest : public ServicesTest {
 protected:
  std::vector<int> VibrationLengths() {
    std::vector<int> out;
    for (auto& call : NativeBridge::CallsOf("DoVibrator")) out.push_back(std::get<int>(call.args.at(0)));
    return out;
  }
};

TEST_F(NativeBridgeTest, VibrationFollowsTheSwitchAndTheTypeTable) {
  NativeController::PlayVibrate(VibrateType::Short);  // switch absent: on
  engine::PlayerPrefs::SetInt(NativeController::kVibratorEnableKey, 0);
  NativeController::PlayVibrate(VibrateType::Long);
  engine::PlayerPrefs::SetInt(NativeController::kVibratorEnableKey, 2);  // only 1 is on
  NativeController::PlayVibrate(VibrateType::Long);
  EXPECT_EQ(VibrationLengths(), (std::vector<int>{30}));

  engine::PlayerPrefs::SetInt(NativeController::kVibratorEnableKey, 1);
  NativeBridge::ClearCalls();
  for (int type : {0, 1, 2, 3, -1}) NativeController::PlayVibrate(static_cast<VibrateType>(type));
  // A value outside the table still makes the call, with 0 ms.
  EXPECT_EQ(VibrationLengths(), (std::vector<int>{30, 100, 500, 0, 0}));
}

TEST_F(NativeBridgeTest, BaseTabletRuleInSinglePrecision) {
  struct Case {
    int width, height;
    bool tablet;
  };
  const Case cases[] = {
      {1080, 1920, false},                      // 1.777...
      {1536, 2048, true},                       // 1.333...
      {100, 177, false},                        // exactly 1.77: a phone
      {1000, 1769, true},                       // just under
      {1080, 2340, false}, {1200, 1920, true},  // 1.6
  };
  for (auto& k : cases)
    EXPECT_EQ(NativePlatformBase::IsTabletScreen(k.width, k.height), k.tablet) << k.width << "x" << k.height;
  EXPECT_FALSE(NativePlatformBase().IsTablet());  // the default screen is a phone
}

TEST_F(NativeBridgeTest, BaseAnswersOfAPlatformWithoutNativeSide) {
  NativePlatformBase base;
  EXPECT_EQ(base.Network(), "reachable");
  engine::NativeDevice::Facts().reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  EXPECT_EQ(base.Network(), "reachable");
  engine::NativeDevice::Facts().reachability = engine::NetworkReachability::NotReachable;
  EXPECT_EQ(base.Network(), "notReachable");
  EXPECT_EQ(base.GetAuthorizationState(), 1);
  EXPECT_EQ(base.GetLanguage(), "en");
  EXPECT_EQ(base.Country(), "China");
  EXPECT_EQ(base.DeviceModel(), engine::NativeDevice::Facts().model);
  EXPECT_EQ(base.DeviceManu(), "");
  EXPECT_TRUE(base.CanInitAds());
  EXPECT_TRUE(NativeBridge::Calls().empty());
}

TEST_F(NativeBridgeTest, NetworkTextsThatMeanConnected) {
  const std::pair<const char*, bool> texts[] = {
      {"notReachable", false}, {"NotReachable", true}, {"", true}, {"WIFI", true}, {"notReachable ", true}};
  for (auto& [text, connected] : texts) EXPECT_EQ(DeviceUtils::IsConnectedText(text), connected) << '"' << text << '"';

  EXPECT_TRUE(DeviceUtils::GetIsNetworkConnected());
  engine::NativeDevice::Facts().reachability = engine::NetworkReachability::NotReachable;
  EXPECT_EQ(DeviceUtils::GetNetwork(), "notReachable");
  EXPECT_FALSE(DeviceUtils::GetIsNetworkConnected());
}

TEST_F(NativeBridgeTest, MemoryInGigabytesRoundsUp) {
  const std::pair<std::int64_t, int> cases[] = {{0, 0},    {1, 1},    {2048, 2},  {3072, 3},
                                                {3073, 4}, {7821, 8}, {16384, 16}};
  for (auto& [mb, gb] : cases) EXPECT_EQ(DeviceUtils::MemoryGigabytes(mb), gb) << mb;
  engine::NativeDevice::Facts().memoryMB = 3073;
  EXPECT_EQ(DeviceUtils::GetDeviceMemory(), 4);
  EXPECT_EQ(DeviceUtils::GetDeviceType(), 2);
  EXPECT_EQ(DeviceUtils::GetProjectChannelSource(), "Google");
}

TEST_F(NativeBridgeTest, AndroidSideAsksTheNativeBridgeClass) {
  auto& facts = engine::NativeDevice::Facts();
  facts.isTablet = true;
  facts.country = "DE";
  facts.language = "de-DE";
  facts.adsAllowed = false;
  facts.model = "Pixel Stand-in";
  EXPECT_TRUE(DeviceUtils::GetIsTablet());
  EXPECT_EQ(DeviceUtils::GetCountry(), "DE");
  EXPECT_EQ(DeviceUtils::GetSystemLanguage(), "de-DE");
  EXPECT_EQ(DeviceUtils::GetDeviceModel(), "Pixel Stand-in");
  EXPECT_FALSE(NativeController::CanInitAds());
  std::vector<std::string> methods;
  for (auto& call : NativeBridge::Calls()) {
    EXPECT_EQ(call.target, engine::PhoneNative::kBridgeClass);
    methods.push_back(call.method);
  }
  EXPECT_EQ(methods,
            (std::vector<std::string>{"IsTablet", "GetCountry", "GetLanguage", "GetPhoneModel", "CanInitAds"}));
}

TEST_F(NativeBridgeTest, PlayingFlagGoesToTheRunningActivity) {
  NativeController::SetIsPlayingRewardAdOrInsertAd(true);
  NativeController::SetIsPlayingRewardAdOrInsertAd(false);
  auto calls = NativeBridge::CallsOf("IsPlayingRewardAdOrInsertAd");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].target, std::string(engine::PhoneNative::kActivityClass) + "#currentActivity");
  EXPECT_EQ(calls[0].args, (std::vector<NativeValue>{true}));
  EXPECT_EQ(calls[1].args, (std::vector<NativeValue>{false}));
}

TEST_F(NativeBridgeTest, DeviceIdIsThePublisherSdksAndEmptyBeforeItStarts) {
  EXPECT_EQ(DeviceUtils::GetDeviceId(), "");
  Launch();
  std::string id = DeviceUtils::GetDeviceId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(DeviceUtils::GetDeviceId(), id);
  EXPECT_EQ(engine::PlayerPrefs::GetString(engine::PublisherSdk::kDeviceIdKey), id);
}

TEST_F(NativeBridgeTest, NativeCallBackStartsTheAdsOnTheMainThread) {
  NativeCallUnity::RegisterComponent();
  engine::GameObject::Create(engine::PhoneNative::kCallbackObject)->AddComponent<NativeCallUnity>();
  engine::NativeDevice::Facts().adsAllowed = false;
  EXPECT_FALSE(NativeController::CanInitAds());
  NativeBridge::AllowAds();
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Info, "初始化广告"));  // delivered in the next frame
  Frame();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "初始化广告"));
  EXPECT_TRUE(NativeController::CanInitAds());
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Info, "原生端暂不允许初始化广告"));
}

TEST_F(NativeBridgeTest, CallBackToAMissingObjectOrMethodIsLogged) {
  NativeBridge::CallUnity("Nobody", "InitAdsMethod");
  engine::GameObject::Create("Plain");
  NativeBridge::CallUnity("Plain", "InitAdsMethod");
  Frame();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Nobody.InitAdsMethod: no such object"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Plain.InitAdsMethod: no receiver"));
}

TEST_F(NativeBridgeTest, UnknownNativeClassesAndMethodsRaise) {
  EXPECT_THROW(engine::NativeClass("com.example.Missing"), engine::NativeCallError);
  engine::NativeClass bridge(engine::PhoneNative::kBridgeClass);
  EXPECT_THROW(bridge.CallStatic("NoSuchMethod"), engine::NativeCallError);
  EXPECT_THROW(bridge.CallStatic<int>("GetNetwork"), engine::NativeCallError);  // answers a string
  EXPECT_THROW(bridge.CallStatic("DoVibrator", std::string("30")), engine::NativeCallError);
  EXPECT_THROW(bridge.GetStatic("currentActivity"), engine::NativeCallError);
}
