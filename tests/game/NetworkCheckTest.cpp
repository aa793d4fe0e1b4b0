// The network check and the SDK debug panel in a booted game: the no-network notice follows
// the device settings file while the game runs; the panel shows what came up.
#include <gtest/gtest.h>

#include "BootedGame.h"
#include "UiInput.h"
#include "engine/NativeBridge.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SDKInitType.h"
#include "services/debug/SDKDebugManager.h"

namespace {

class NetworkCheckTest : public testing_support::BootedGameTest {
 protected:
  bool NoticeOpen() { return KorvoSDK::PanelController::Instance().IsOpenPanel("NetWorkPanel"); }
  // Seconds of frames until the notice is `open`; -1 when it is not within `limit`.
  double SecondsUntilNotice(bool open, double limit) {
    for (double t = 0; t <= limit; t += 1.0 / 60) {
      if (NoticeOpen() == open) return t;
      Frame();
    }
    return -1;
  }
};

TEST_F(NetworkCheckTest, TheNoticeSpeaksThePlayersLanguage) {
  for (const char* language : {"en", "zh-Hans"}) {
    SCOPED_TRACE(language);
    WriteNetworkSetting(false);
    Relaunch();
    Boot(language);
    RunFor(0.5);
    ASSERT_TRUE(NoticeOpen());
    engine::GameObject* txt = engine::GameObject::FindGlobal("CanvasRoot/CanvasTips/NetWorkPanel/bg/txt");
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->GetComponent<engine::Text>()->GetText(),
              engine::LocalizationManager::Instance().GetTranslation("9330"));
    EXPECT_FALSE(txt->GetComponent<engine::Text>()->GetText().empty());
  }
  EXPECT_NE(engine::LocalizationManager::Instance().GetTranslation("9330").find("网络"), std::string::npos);
}

// The panel is a tester's: it comes with `--run-mode debug`.
class SDKDebugPanelTest : public testing_support::BootedGameTest {
 protected:
  void BootDebug() { Boot("en", RunMode::Debug); }
};

TEST_F(SDKDebugPanelTest, AReleaseRunHasNoDebugPanelAndNoLogConsole) {
  Boot();
  Frames(2);
  EXPECT_EQ(engine::FindObjectOfType<SDKDebugManager>(), nullptr);
  EXPECT_EQ(engine::GameObject::FindGlobal("DebugLogConsole"), nullptr);
  EXPECT_EQ(engine::Log::Filter(), engine::LogLevel::Error);
}

TEST_F(NetworkCheckTest, TheNoticeFollowsTheNetworkSwitchOfTheSettingsFile) {
  Boot();
  double opened = -1;
  Frames(2);
  EXPECT_FALSE(NoticeOpen());
  WriteNetworkSetting(false);  // the player turns the network off while the game runs
  opened = SecondsUntilNotice(true, 4.3);
  ASSERT_GE(opened, 0) << "not open within 4.3 s";
  WriteNetworkSetting(true);
  double closed = SecondsUntilNotice(false, 4.3);
  EXPECT_GE(closed, 0) << "not closed within 4.3 s";
}

TEST_F(NetworkCheckTest, OfflineAtLaunchTheNoticeOpensAfterAThirdOfASecond) {
  WriteNetworkSetting(false);
  Relaunch();
  Boot();
  RunFor(0.25);
  EXPECT_FALSE(NoticeOpen());
  RunFor(0.2);
  EXPECT_TRUE(NoticeOpen());
}

TEST_F(SDKDebugPanelTest, TheDebugPanelShowsWhatCameUp) {
  engine::NativeDevice::Facts().adsAllowed = false;  // no ad loads of their own meanwhile
  BootDebug();
  auto* panel = engine::FindObjectOfType<SDKDebugManager>();
  ASSERT_NE(panel, nullptr);
  RunFor(2.0);  // the attribution's conversion data arrives meanwhile
  KorvoSDK::EventCenter::Broadcast(SDKInitType::InitSuccess, SDKInitSuccessType::RewardInitSuccess);
  Frame();
  auto state = [](const engine::Handle<engine::Text>& text) {
    EXPECT_TRUE(text.Get());
    return text.Get() ? text.Get()->GetText() : std::string();
  };
  EXPECT_EQ(state(panel->tpStateText), "成功");
  EXPECT_EQ(state(panel->rewardAdStateText), "成功");
  EXPECT_EQ(state(panel->insertAdStateText), "失败");
  EXPECT_EQ(state(panel->bannerStateText), "失败");
  EXPECT_EQ(state(panel->halcyStateText), "成功");
  EXPECT_EQ(state(panel->crashReportStateText), "成功");  // the boot scene gave the agent its id
  EXPECT_EQ(state(panel->afStateText), "成功");           // the attribution's conversion data came back
  EXPECT_EQ(panel->rewardAdStateText.Get()->color.g, 0.65f);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "项目发行渠道：Google"));
}

TEST_F(SDKDebugPanelTest, TheDebugPanelsBarIsEmptyAgainAfterExactlyAThousandFrames) {
  BootDebug();
  Frames(1);
  engine::Image* fill = engine::FindObjectOfType<SDKDebugManager>()->progressFill.Get();
  ASSERT_NE(fill, nullptr);
  fill->SetFillAmount(0);
  Frames(999);
  EXPECT_NEAR(fill->fillAmount(), 0.999f, 1e-4);
  Frame();
  EXPECT_EQ(fill->fillAmount(), 0.0f);
}

TEST_F(SDKDebugPanelTest, TheDebugPanelsButtonsVibrate) {
  BootDebug();
  Frames(2);
  testing_support::TapObject(engine(), "SDKDebugManager/Tab");
  testing_support::TapObject(engine(), "SDKDebugManager/Panel/Buttons/LongVibrate");
  auto calls = engine::NativeBridge::CallsOf("DoVibrator");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(std::get<int>(calls[0].args[0]), 500);
}

}  // namespace
