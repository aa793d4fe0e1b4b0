/*
 * Sends events and user properties through the current platform object and keeps the launch, day
 * and online-time records that go with them. Init sets the platform first, then the day counters,
 * the ticker and the new-user state, and reports the app opening last, so that report finds all of
 * them ready. The OnNewEvent overloads meet in the one taking a Params object, where the day
 * counters are added. PlayerPrefs and SDKLocalData hold what must outlast a launch. Without a
 * platform, events and properties are dropped, not queued.
 */
#include "services/halcy/HalcyController.h"

#include <cmath>
#include <mutex>
#include <optional>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "framework/SDKTimer.h"
#include "framework/time/TimeUtils.h"
#include "services/LocalClock.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/config/SDKLocalData.h"
#include "services/halcy/HalcyAndroidPlatform.h"
#include "services/ids/CurrentBundleVersion.h"

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;
using KorvoSDK::TimeUtils;

namespace {

// Guards the pointer only, not the calls made on the platform.
std::mutex g_platformMutex;
std::shared_ptr<HalcyPlatformBase> g_platform;

// A stored local time text; nothing when absent, or unreadable (then it is written anew).
std::optional<DateTime> ReadTime(const char* key) {
  std::string text = PlayerPrefs::GetString(key, "");
  if (text.empty()) return std::nullopt;
  try {
    return TimeUtils::LocalTimeStringToDateTime(text);
  } catch (const KorvoSDK::TimeTextError&) {
    engine::Log::Warning(std::string("[Halcy] ") + key + " 无法读取，重新记录");
    return std::nullopt;
  }
}

void SaveTime(const char* key, const DateTime& time) {
  PlayerPrefs::SetString(key, TimeUtils::GetLocalTimeString(time));
}

// Rounds up to whole milliseconds: 1.2341 s gives 1235.
int MillisecondsSinceStartup() { return static_cast<int>(std::ceil(engine::Time::realtimeSinceStartup() * 1000.0)); }

// Gives compact JSON on one line, with non-ASCII text left as UTF-8.
std::string JsonText(const nlohmann::ordered_json& j) {
  // Damaged texts from callers must not stop an event: bad bytes become U+FFFD.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

// Hands out a shared copy, so the object lives until the caller is done even if the pointer is
// reset meanwhile, and the lock is not held during a native call.
std::shared_ptr<HalcyPlatformBase> HalcyController::Platform() {
  std::lock_guard<std::mutex> lock(g_platformMutex);
  return g_platform;
}

void HalcyController::Init() {
  {
    std::lock_guard<std::mutex> lock(g_platformMutex);
    g_platform = std::make_shared<HalcyAndroidPlatform>();
  }
  InitRegisterTime();
  StartOnlineTicker();
  InitNewUser();
  UploadAppOpen();
}

void HalcyController::InitRegisterTime() {
  // The parsed value serves only as a check: the stored text itself is kept, and
  // UpdateLifecycleDay can then parse registerTime without an error. It must therefore be set
  // before that call.
  auto stored = ReadTime("RegisterTime");
  if (stored) {
    registerTime = PlayerPrefs::GetString("RegisterTime", "");
  } else {
    registerTime = TimeUtils::GetLocalTimeString(LocalClock::Now());
    PlayerPrefs::SetString("RegisterTime", registerTime);
  }
  engine::Log::Info("注册时间：" + registerTime);
  UpdateLifecycleDay();
  UpdateActiveDay();
  UpdateHourDay();
}

// Counts calendar days from midnight of the registration day, rounded up. Registered at 15:00 and
// opened at 18:00 the same day, 0.75 becomes day 1; at 09:00 the next morning, 1.375 becomes day
// 2. A clock set back before the registration day gives 1.
void HalcyController::UpdateLifecycleDay() {
  DateTime registered = TimeUtils::LocalTimeStringToDateTime(registerTime).Date();
  auto days = static_cast<int>(std::ceil((LocalClock::Now() - registered).TotalDays()));
  lifecycleDay = days <= 0 ? 1 : days;
  engine::Log::Info("生命周期天数:" + std::to_string(lifecycleDay));
}

// Counts the days with a launch, not the days passed: launches on Monday, Monday and Thursday give
// 1, 1 and 2. The last open time has to be read before it is overwritten; on a first launch it
// falls back to now, which keeps the count at 1.
void HalcyController::UpdateActiveDay() {
  DateTime now = LocalClock::Now();
  DateTime last = ReadTime("LastOpenTime").value_or(now);
  SaveTime("LastOpenTime", now);
  int stored = PlayerPrefs::GetInt("UserActiveDay", 1);
  if (last.Date() == now.Date()) {
    activeDay = stored;
  } else {
    activeDay = stored + 1;
    PlayerPrefs::SetInt("UserActiveDay", activeDay);
  }
  engine::Log::Info("活跃周期天数:" + std::to_string(activeDay));
}

// Counts 24-hour periods from an anchor moment instead of calendar days, so a launch after
// midnight but within 24 hours of the anchor adds nothing.
void HalcyController::UpdateHourDay() {
  DateTime now = LocalClock::Now();
  hourDay = PlayerPrefs::GetInt("UserHourDay", 1);
  auto anchor = ReadTime("LastHourTime");
  if (!anchor) {
    anchor = now;
    SaveTime("LastHourTime", now);
  }
  if (now - *anchor >= TimeSpan(TimeSpan::kTicksPerDay)) {
    // The latest moment at the anchor's time of day that is not later than now; one step
    // per launch however many days passed.
    TimeSpan timeOfDay = *anchor - anchor->Date();
    // With an anchor on the 1st at 15:00 and a launch on the 4th at 10:00, today's 15:00 is still
    // ahead, so the new anchor is the 3rd at 15:00 and the count rises by one.
    DateTime next = now.Date() + timeOfDay;
    if (now - now.Date() < timeOfDay) next = now.Date().AddDays(-1) + timeOfDay;
    SaveTime("LastHourTime", next);
    hourDay = hourDay + 1;
    PlayerPrefs::SetInt("UserHourDay", hourDay);
  }
  engine::Log::Info("观察周期天数:" + std::to_string(hourDay));
}

void HalcyController::StartOnlineTicker() {
  // The running count starts afresh with a launch; the total is left to grow across launches.
  SDKLocalData::SetOnLineTime(0);
  KorvoSDK::SDKTimer::SetInterval(1.0f, engine::Action::Bind(&HalcyController::OnlineTick), false, 0);
}

void HalcyController::OnlineTick() {
  SDKLocalData::SetOnLineTime(SDKLocalData::OnLineTime() + 1);
  SDKLocalData::SetTotalOnLineTime(SDKLocalData::TotalOnLineTime() + 1);
  // SendRunTime sets the count back to 0, so the report comes again after another 20 ticks.
  if (SDKLocalData::OnLineTime() == 20) SendRunTime();
}

void HalcyController::InitNewUser() {
  // The flag is copied before it is cleared, because UploadAppOpen still needs to know that this
  // launch is the first.
  isNewUser = SDKLocalData::IsNewUser();
  if (isNewUser) {
    SDKLocalData::SetIsNewUser(false);
    SDKLocalData::SetCurrentVersionLaunchCount(1);
    SDKLocalData::SetFirstInstallVersion(CurrentBundleVersion::version());
    AnalyticsController::SetFirstInstallVersionProperty(SDKLocalData::FirstInstallVersion());
  } else {
    // Every launch since the first install: a new version does not start again at 1.
    SDKLocalData::SetCurrentVersionLaunchCount(SDKLocalData::CurrentVersionLaunchCount() + 1);
  }
  AnalyticsController::SetCurrentInstallVersionProperty(CurrentBundleVersion::version());
}

void HalcyController::UploadAppOpen() {
  AnalyticsController::UploadLoadingStartEvent(SDKLocalData::CurrentVersionLaunchCount(), isNewUser,
                                               SDKLocalData::IsTodayFirstLaunch());
}

void HalcyController::OnNewEvent(const std::string& eventId, Params params) {
  auto platform = Platform();
  if (!platform) return;
  // Anything but an object, such as null or an array, is replaced by an empty object, since the
  // counters below are set by key.
  if (!params.is_object()) params = Params::object();
  params["_day"] = lifecycleDay.load();
  params["user_day"] = activeDay.load();
  params["user_24h"] = hourDay.load();
  platform->OnNewEvent(eventId, JsonText(params));
}

void HalcyController::OnNewEvent(const std::string& eventId, const std::string& key, Params value) {
  Params params = Params::object();
  params[key] = std::move(value);
  OnNewEvent(eventId, std::move(params));
}

void HalcyController::OnNewEvent(const std::string& eventId) { OnNewEvent(eventId, Params::object()); }

void HalcyController::FlushCurrentUserInfo(const std::string& key, Params value) {
  auto platform = Platform();
  if (!platform) return;
  Params info = Params::object();
  info[key] = std::move(value);
  platform->FlushCurrentUserInfo(JsonText(info));
}

void HalcyController::SetProperty(const std::string& key, const std::string& value) {
  if (auto platform = Platform()) platform->SetUserProperty(key, value);
}

std::string HalcyController::GetOnlineParamsByKey(const std::string& key) {
  auto platform = Platform();
  return platform ? platform->GetOnlineParamsByKey(key) : "";
}

std::string HalcyController::GetDeviceId() {
  auto platform = Platform();
  return platform ? platform->GetDeviceId() : "";
}

// Reports the seconds since the last report and starts again at 0, so durations do not overlap:
// after 20 ticks and 7 more before a focus loss, 20 and then 7 are sent. Without a platform the
// count is kept.
void HalcyController::SendRunTime() {
  if (!Platform()) return;
  AnalyticsController::SetTotalGameTimeProperty(SDKLocalData::TotalOnLineTime());
  OnNewEvent("app_run", "_duration", SDKLocalData::OnLineTime());
  SDKLocalData::SetOnLineTime(0);
}

void HalcyController::OnFocus(bool focused) {
  if (!Platform()) return;
  if (!focused) {
    // The run time goes out before the background event, closing the stretch of play that the
    // focus loss ends.
    SendRunTime();
    backgroundTime = MillisecondsSinceStartup();
    OnNewEvent("app_background", "mode_name", AdsController::GetIsPlayingRewardAdOrInsertAd() ? "ad" : "back");
  } else {
    OnNewEvent("app_foreground", "background_duration", MillisecondsSinceStartup() - backgroundTime);
  }
}

// Stored values and a ticker already started are left as they are.
void HalcyController::ResetForTests() {
  {
    std::lock_guard<std::mutex> lock(g_platformMutex);
    g_platform.reset();
  }
  isNewUser = false;
  lifecycleDay = 1;
  activeDay = 1;
  hourDay = 1;
  backgroundTime = 0;
  registerTime.clear();
}
