/*
 * Drives the general helpers: a repeating timer, time texts, number parsing and requests to the
 * phone's native side. The timer cases write stamped entries into a journal or count callbacks
 * while the fixture moves the clock on. The native cases read back the calls recorded by the
 * bridge, so they check the target and arguments that were sent, not an effect on a device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/NativeBridge.h"
#include "engine/NativeDevice.h"
#include "engine/tween/Tweens.h"
#include "framework/SingleTon.h"
#include "framework/ui/Tools.h"

using KorvoSDK::SingleTon;
using KorvoSDK::Tools;

namespace {

class ToolsTest : public testing_support::EngineTest {
 protected:
  // Tools lives in a process-wide slot. Emptying it gives the next test a new object without this
  // one's vibration switch or loaded material.
  ~ToolsTest() override { SingleTon<Tools>::SetInstance(nullptr); }

  Tools& tools() { return SingleTon<Tools>::Instance(); }
  // A callback that writes "<name>@<game time>" into the journal.
  engine::Action Mark(const std::string& name) {
    // The typed null gives the Lambda template its owner type; no engine object stands behind the
    // callback. It captures the fixture, so it must not run after the test has ended.
    return engine::Action::Lambda(static_cast<engine::Object*>(nullptr),
                                  [this, name] { journal_.push_back(name + "@" + Stamp()); });
  }
  // One decimal hides the small delay with which a frame-driven callback arrives: 1.02 is written
  // as 1.0.
  std::string Stamp() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", engine_->time());
    return buffer;
  }
  std::vector<std::string> journal_;
};

// The repeating interval's table: each row is one call and what it must have done by the
// time given.
struct RepeatCase {
  const char* name;
  bool invokeFirst;
  // -1 repeats without end, and 0 still waits one interval before it ends.
  int repeatCount;
  float interval;
  // False passes an empty Action, which the timer has to accept for either callback.
  bool withRepeat, withEnd;
  double runFor;
  std::vector<std::string> expected;
};

TEST_F(ToolsTest, RepeatIntervalCallsRepeatAndEndAtLoopEnds) {
  // The call from invokeFirst comes on top of the count: three repeats of one second give R at 0,
  // 1, 2 and 3, then E. When both fall on the same moment, R comes before E. An endless run has no
  // last loop, so it calls E at the end of every one.
  const RepeatCase cases[] = {
      {"three with invoke first", true, 3, 1.0f, true, true, 5.0, {"R@0.0", "R@1.0", "R@2.0", "R@3.0", "E@3.0"}},
      {"plain delay", false, 1, 0.4f, false, true, 2.0, {"E@0.4"}},
      {"count zero ends after one interval", false, 0, 2.0f, true, true, 5.0, {"E@2.0"}},
      {"two without end", false, 2, 0.5f, true, false, 3.0, {"R@0.5", "R@1.0"}},
      {"endless repeats and ends at every loop",
       false,
       -1,
       1.0f,
       true,
       true,
       3.5,
       {"R@1.0", "E@1.0", "R@2.0", "E@2.0", "R@3.0", "E@3.0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    journal_.clear();
    // A timer still running from one row would go on writing into the next row's journal.
    engine::Tweens::KillAll();
    float start = engine_->time();
    tools().RepeatInterval(c.invokeFirst, c.repeatCount, c.interval, c.withRepeat ? Mark("R") : engine::Action(),
                           c.withEnd ? Mark("E") : engine::Action());
    RunFor(c.runFor);
    // Times relative to the call, to a tenth of a second.
    std::vector<std::string> relative;
    for (auto& entry : journal_) {
      auto at = entry.find('@');
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.1f", std::stof(entry.substr(at + 1)) - start);
      relative.push_back(entry.substr(0, at + 1) + buffer);
    }
    EXPECT_EQ(relative, c.expected);
  }
}

TEST_F(ToolsTest, KillingTheCountdownStopsRepeatsAndEnd) {
  int repeats = 0, ends = 0;
  // 300 intervals are far more than the test runs, so only Kill() can end the timer here.
  auto* tween = tools().RepeatInterval(
      false, 300, 1.0f, engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [&] { ++repeats; }),
      engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [&] { ++ends; }));
  // The raw pointer may not be used once the tween is gone. The handle can still be asked
  // afterwards and then answers false.
  engine::Handle<engine::Tween> handle(tween);
  // Slightly more than ten seconds, so the tenth repeat has surely been made and the eleventh is
  // far off.
  RunFor(10.05);
  EXPECT_EQ(repeats, 10);
  handle->Kill();
  RunFor(5);
  EXPECT_EQ(repeats, 10);
  // Killing is not finishing: the end callback is left out as well.
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(handle);
}

TEST_F(ToolsTest, RepeatIntervalFollowsTheGameClock) {
  int ends = 0;
  tools().RepeatInterval(false, 1, 1.0f, {},
                         engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [&] { ++ends; }));
  engine_->SetTimeScale(0.5f);
  // At half speed 1.5 seconds are only 0.75 on the game clock, short of the interval of 1; the 0.6
  // added below bring it to 1.05.
  RunFor(1.5);
  EXPECT_EQ(ends, 0);
  RunFor(0.6);
  EXPECT_EQ(ends, 1);
}

TEST(ToolsFormat, TimeTexts) {
  // Whole hours are dropped and not folded into the minutes: 3725 is 1 h 2 min 5 s and shows as
  // 02:05, so 3600 looks the same as 0.
  const std::pair<int, const char*> minutes[] = {
      {125, "02:05"}, {3725, "02:05"}, {59, "00:59"}, {3600, "00:00"}, {0, "00:00"}};
  for (auto [s, text] : minutes) EXPECT_EQ(Tools::ToTimeMinuteFormat(s), text) << s;
  EXPECT_EQ(Tools::ToTimeFormat(3725), "01:02:05");
  EXPECT_EQ(Tools::ToTimeFormat(59), "00:00:59");
  // Three units are shown, starting from the largest in use. 90061 is 86400 + 3600 + 60 + 1, and
  // from a day upwards the last second is left out; 86399 is one short of a day and still shows
  // seconds.
  EXPECT_EQ(Tools::ToDayTime(90061), "1d1h1m");
  EXPECT_EQ(Tools::ToDayTime(3725), "1h2m5s");
  EXPECT_EQ(Tools::ToDayTime(86399), "23h59m59s");
}

TEST_F(ToolsTest, StringToFloatAnswersTheDefaultAndLogsForNonNumbers) {
  EXPECT_FLOAT_EQ(Tools::StringToFloat(7, "2.5"), 2.5f);
  EXPECT_FLOAT_EQ(Tools::StringToFloat(7, "abc"), 7);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "类型格式错误 abc"));
  EXPECT_FLOAT_EQ(Tools::StringToFloat(7, ""), 7);
}

TEST_F(ToolsTest, StorePageLinksAndVibrationReachTheNativeSide) {
  // The argument does not reach the recorded call, which opens a fixed page.
  tools().OpenAppStore("ignored");
  tools().OpenURL("https://example.org/privacy");
  tools().DoVibrator(40);
  bool on = false;
  // The switch is asked when a vibration is requested; its false holds back the 80, while the 40
  // went through before a switch was set.
  tools().vibrationSwitch = [&] { return on; };
  tools().DoVibrator(80);

  auto urls = engine::NativeBridge::CallsOf("OpenURL");
  ASSERT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[0].target, engine::PhoneNative::kSystemClass);
  EXPECT_EQ(std::get<std::string>(urls[0].args.at(0)), "market://details?id=com.quobel.game");
  EXPECT_EQ(std::get<std::string>(urls[1].args.at(0)), "https://example.org/privacy");
  auto buzz = engine::NativeBridge::CallsOf("doVibrator");
  ASSERT_EQ(buzz.size(), 1u);
  EXPECT_EQ(buzz[0].target, std::string(engine::PhoneNative::kActivityClass) + "#currentActivity");
  EXPECT_EQ(std::get<std::int64_t>(buzz[0].args.at(0)), 40);
}

TEST_F(ToolsTest, PermissionIsAskedOnlyWhenNeitherGrantedNorOldSystem) {
  engine::NativeDevice::Facts().androidVersion = 30;
  // On system version 30 the limit 29 answers true without a request, while 30 asks the user and
  // answers false for the moment.
  EXPECT_TRUE(tools().RequestAndroidPermission("android.permission.CAMERA", 29));
  EXPECT_FALSE(tools().RequestAndroidPermission("android.permission.CAMERA", 30));
  engine::NativeClass(engine::PhoneNative::kSystemClass)
      .CallStatic("GrantPermission", std::string("android.permission.CAMERA"));
  // Once the permission is granted the limit no longer matters, and no second request goes out.
  EXPECT_TRUE(tools().RequestAndroidPermission("android.permission.CAMERA", 99));
  auto asked = engine::NativeBridge::CallsOf("RequestUserPermission");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(std::get<std::string>(asked[0].args.at(0)), "android.permission.CAMERA");
}

TEST_F(ToolsTest, ClipboardSharingAndScanningGoToTheNativeSide) {
  tools().CopyString("QUOBEL-1234");
  EXPECT_EQ(engine::NativeClass(engine::PhoneNative::kSystemClass).CallStatic<std::string>("GetClipboard"),
            "QUOBEL-1234");
  // The helper object is not made together with Tools but by the time the first share is done.
  EXPECT_FALSE(tools().toolManagerObject);
  tools().ShareSprite("a.png", "title", "text");
  EXPECT_TRUE(tools().toolManagerObject);
  tools().ScanFile({"/sdcard/a.png", "/sdcard/b.png"});
  auto share = engine::NativeBridge::CallsOf("shareImage");
  ASSERT_EQ(share.size(), 1u);
  EXPECT_EQ(share[0].target, engine::PhoneNative::kToolsClass);
  auto scan = engine::NativeBridge::CallsOf("ScanFile");
  // Both paths go out in a single call, not in one call for each file.
  ASSERT_EQ(scan.size(), 1u);
  EXPECT_EQ(scan[0].args.size(), 2u);
}

TEST_F(ToolsTest, GrayMaterialLoadsOnceAndIsKept) {
  auto* gray = tools().GetUIGray();
  ASSERT_NE(gray, nullptr);
  EXPECT_EQ(gray->shader, "UI/Gray");
  // The same pointer has to come back, so those who use the material share one object.
  EXPECT_EQ(tools().GetUIGray(), gray);
}

TEST_F(ToolsTest, StreamingAssetTextMissingLogsAndAnswersEmpty) {
  // The result alone cannot tell a missing file from an empty one; only the log does.
  EXPECT_EQ(Tools::GetTextForStreamingAssets("no/such/file.txt"), "");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "error : no/such/file.txt"));
}

}  // namespace
