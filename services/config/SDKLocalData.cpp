#include "services/config/SDKLocalData.h"

#include "engine/PlayerPrefs.h"
#include "framework/EventCenter.h"
#include "framework/time/TimeUtils.h"
#include "services/LocalClock.h"
#include "services/ads/AdsEvent.h"

using engine::PlayerPrefs;

namespace {

bool GetBool(const char* key, bool defaultValue) { return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1; }
void SetBool(const char* key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

constexpr const char* kLastDay = "lastDay";

}  // namespace

int SDKLocalData::OnLineTime() { return PlayerPrefs::GetInt("OnLineTime", 0); }
void SDKLocalData::SetOnLineTime(int seconds) { PlayerPrefs::SetInt("OnLineTime", seconds); }
int SDKLocalData::TotalOnLineTime() { return PlayerPrefs::GetInt("TotalOnLineTime", 0); }
void SDKLocalData::SetTotalOnLineTime(int seconds) { PlayerPrefs::SetInt("TotalOnLineTime", seconds); }
bool SDKLocalData::IsNewUser() { return GetBool("IsNewUser", true); }
void SDKLocalData::SetIsNewUser(bool value) { SetBool("IsNewUser", value); }
int SDKLocalData::CurrentVersionLaunchCount() { return PlayerPrefs::GetInt("CurrentVersionLaunchCount", 1); }
void SDKLocalData::SetCurrentVersionLaunchCount(int count) { PlayerPrefs::SetInt("CurrentVersionLaunchCount", count); }
std::string SDKLocalData::FirstInstallVersion() { return PlayerPrefs::GetString("FirstInstallVersion", ""); }
void SDKLocalData::SetFirstInstallVersion(const std::string& version) {
  PlayerPrefs::SetString("FirstInstallVersion", version);
}
bool SDKLocalData::IsPraised() { return GetBool("IsPraised", false); }
void SDKLocalData::SetIsPraised(bool value) { SetBool("IsPraised", value); }
bool SDKLocalData::IsNatureUser() { return GetBool("IsNatureUser", false); }
void SDKLocalData::SetIsNatureUser(bool value) { SetBool("IsNatureUser", value); }

int SDKLocalData::IntsertAdShowedCount() { return PlayerPrefs::GetInt("IntsertAdShowedCount", 0); }
void SDKLocalData::SetIntsertAdShowedCount(int count) {
  PlayerPrefs::SetInt("IntsertAdShowedCount", count);
  KorvoSDK::EventCenter::Broadcast(AdsEvent::广告次数变化);
}
int SDKLocalData::RewardAdShowedCount() { return PlayerPrefs::GetInt("RewardAdShowedCount", 0); }
void SDKLocalData::SetRewardAdShowedCount(int count) {
  PlayerPrefs::SetInt("RewardAdShowedCount", count);
  KorvoSDK::EventCenter::Broadcast(AdsEvent::广告次数变化);
}

bool SDKLocalData::IsTodayFirstLaunch() {
  // One reading of the clock for the whole comparison: reading it again per field could
  // straddle midnight and compare last year's month with this year's.
  engine::DateTime now = LocalClock::Now();
  engine::DateTime last = now.AddDays(-1);
  std::string stored = PlayerPrefs::GetString(kLastDay, "");
  if (!stored.empty()) {
    try {
      last = KorvoSDK::TimeUtils::LocalTimeStringToDateTime(stored);
    } catch (const KorvoSDK::TimeTextError&) {
      // Unreadable text counts as no record: today is a first launch and the text is mended.
    }
  }
  // Each field on its own: a record from a later date (the clock was set back) still
  // yields a new day as soon as one of its fields is behind, and is then written anew.
  bool first = last.Year() < now.Year() || last.Month() < now.Month() || last.Day() < now.Day();
  if (first) PlayerPrefs::SetString(kLastDay, KorvoSDK::TimeUtils::GetLocalTimeString(now));
  return first;
}
