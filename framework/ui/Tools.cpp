/*
 * Serves the screens with short helpers that mostly end in one of three places: a tween, a prefab
 * put under the tips layer, or a static call on a native class. RepeatInterval keeps its progress
 * in a shared state that the tween's callbacks own, so it needs nothing from the Tools object. The
 * gray material and the native sharing class are cached in members on first use, and vibration
 * first asks a switch that start-up installs. The time formatters are plain integer arithmetic on
 * seconds.
 */
#include "framework/ui/Tools.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/NativeBridge.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "framework/resource/Loader.h"
#include "framework/time/TimeUtils.h"
#include "framework/ui/FlyCoinReceiver.h"
#include "framework/ui/GameTips.h"

namespace KorvoSDK {

namespace {

// What one repeating interval remembers between its loops.
struct RepeatState {
  // Loops still to report; the loop callback counts it down. A start value of 0 is never
  // decremented.
  int repeatCount = 0;
  engine::Action repeatAction;
  engine::Action endAction;
  float a = 0;
};

// Two is the minimum width, not a limit: 7 gives "07" and 125 gives "125". The buffer holds any
// 32-bit int with its sign.
std::string TwoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

engine::NativeClass System() { return engine::NativeClass(engine::PhoneNative::kSystemClass); }

}  // namespace

engine::Tween* Tools::RepeatInterval(bool invokeFirst, int repeatCount, float interval, engine::Action repeat,
                                     engine::Action end) {
  // The getter, the setter and the loop callback each hold a copy of this pointer, so the state
  // outlives this call and lasts as long as the tween keeps them.
  auto state = std::make_shared<RepeatState>();
  state->repeatCount = repeatCount;
  state->repeatAction = std::move(repeat);
  state->endAction = std::move(end);
  // This early call is not counted: with invokeFirst and a repeatCount of 3, `repeat` runs four
  // times, once now and three times at loop ends.
  if (state->repeatAction.IsSet() && invokeFirst) state->repeatAction();

  // A dummy tween of `a` from 0 to 0: only its loop ends matter.
  auto* tween = engine::Tweens::To<float>(
      engine::DelegateOwner(), [state] { return state->a; }, [state](const float& v) { state->a = v; }, 0.0f, interval);
  tween->SetLoops(repeatCount)->SetEase(engine::Ease::Linear);
  // Runs at each loop end. With a count of 3 the first two ends leave 2 and 1 and return; the
  // third leaves 0 and falls through to `end`, right after its own `repeat`. A count of 0 skips
  // the block and goes straight to `end`.
  tween->OnStepComplete(engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [state] {
    if (state->repeatCount != 0) {
      if (state->repeatAction.IsSet()) state->repeatAction();
      --state->repeatCount;
      if (state->repeatCount > 0) return;
    }
    if (state->endAction.IsSet()) state->endAction();
  }));
  return tween;
}

// When no tips layer is found, the prefab is instantiated with a null parent.
void Tools::ShowGameTips(int key) {
  engine::GameObject* layer = engine::GameObject::FindGlobal(kTipsLayerPath);
  engine::GameObject* tip = ResourceFramework::Loader::Instantiate(kGameTipsPath, layer ? layer->transform() : nullptr);
  if (auto* tips = tip->GetComponent<GameTips>()) tips->Init(key);
}

void Tools::ShowGameTips(int key, int number) {
  engine::GameObject* layer = engine::GameObject::FindGlobal(kTipsLayerPath);
  engine::GameObject* tip = ResourceFramework::Loader::Instantiate(kGameTipsPath, layer ? layer->transform() : nullptr);
  if (auto* tips = tip->GetComponent<GameTips>()) tips->Init(key, number);
}

void Tools::ShowFlyCoin(int amount, std::optional<engine::Vector3> start, int coins) {
  engine::GameObject* layer = engine::GameObject::FindGlobal(kTipsLayerPath);
  engine::GameObject* panel =
      ResourceFramework::Loader::Instantiate(kFlyCoinPath, layer ? layer->transform() : nullptr);
  if (auto* fly = panel->GetComponent<FlyCoinReceiver>()) fly->StartFlyCoin(amount, coins, start);
}

engine::Material* Tools::GetUIGray() {
  // The handle is asked first, so callers share one material: a property changed on it shows on
  // every image that uses it. The asset is loaded again once the handle yields nothing.
  if (auto* live = uiGrayMaterial.Get()) return live;
  auto* material = ResourceFramework::Loader::LoadAsset<engine::Material>(kGrayMaterialPath);
  uiGrayMaterial = material;
  return material;
}

void Tools::DoVibrator(std::int64_t milliseconds) {
  // An unset switch counts as on; calling an empty std::function would throw, hence the test
  // before the call.
  if (vibrationSwitch && !vibrationSwitch()) return;
  engine::NativeClass activity(engine::PhoneNative::kActivityClass);
  activity.GetStatic(engine::PhoneNative::kCurrentActivityField).Call("doVibrator", milliseconds);
}

std::string Tools::ToTimeMinuteFormat(int seconds) {
  // Whole hours are dropped: 3725 becomes 125 and reads "02:05". Use ToTimeFormat where an hour or
  // more can occur.
  int s = seconds % 3600;
  return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
}

void Tools::OpenAppStore(const std::string& /*unused*/) {
  // The market scheme leads to the app's own page in the store app; the argument plays no part.
  OpenURL(std::string("market://details?id=") + engine::PhoneNative::kApplicationIdentifier);
}

void Tools::OpenURL(const std::string& url) { System().CallStatic("OpenURL", url); }

// Hours don't wrap at a day: 3725 gives "01:02:05" and 90000 gives "25:00:00".
std::string Tools::ToTimeFormat(int seconds) {
  return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

std::string Tools::ToDayTime(int seconds) {
  // From one day on the seconds are left out: 90061 gives "1d1h1m", while 86399 still gives
  // "23h59m59s".
  if (seconds >= 86400)
    return std::to_string(seconds / 86400) + "d" + std::to_string(seconds % 86400 / 3600) + "h" +
           std::to_string(seconds % 3600 / 60) + "m";
  return std::to_string(seconds / 3600) + "h" + std::to_string(seconds % 3600 / 60) + "m" +
         std::to_string(seconds % 60) + "s";
}

std::string Tools::GetUTCTime() { return TimeUtils::GetUTCTime(); }

std::int64_t Tools::GetSubSeconds(std::int64_t ticks) {
  std::int64_t diff = engine::DateTime::Now().Ticks() - ticks;
  // The division truncates toward zero, so a moment 1.5 seconds away in either direction gives 1.
  std::int64_t whole = diff / engine::TimeSpan::kTicksPerSecond;
  return whole < 0 ? -whole : whole;
}

float Tools::StringToFloat(float defaultValue, const std::string& text) {
  // The whole text must be a number, as the platform's float parse demands.
  const char* begin = text.c_str();
  char* endPtr = nullptr;
  float value = std::strtof(begin, &endPtr);
  // strtof leaves endPtr at the start when it finds no number. Trailing spaces are then allowed,
  // so "1.5 " gives 1.5, while "1.5x" and "" log an error and give the default.
  bool parsed = !text.empty() && endPtr != begin;
  while (parsed && *endPtr == ' ') ++endPtr;
  if (!parsed || *endPtr != '\0') {
    engine::Log::Error("类型格式错误 " + text);
    return defaultValue;
  }
  return value;
}

void Tools::CopyString(const std::string& text) { System().CallStatic("SetClipboard", text); }

std::string Tools::GetTextForStreamingAssets(const std::string& path) {
  std::ifstream in(engine::Paths::streamingAssetsPath() / path, std::ios::binary);
  if (!in) {
    // An empty file also returns "", so this log entry is what tells a failed open from a file
    // without text.
    engine::Log::Error("error : " + path);
    return "";
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Tools::ShareSprite(const std::string& a, const std::string& b, const std::string& c) {
  if (!toolManagerObject) toolManagerObject = engine::NativeClass(engine::PhoneNative::kToolsClass);
  toolManagerObject->CallStatic("shareImage", a, b, c);
}

bool Tools::RequestAndroidPermission(const std::string& permission, int version) {
  bool granted = System().CallStatic<bool>("HasUserAuthorizedPermission", permission);
  int android = engine::NativeClass(engine::PhoneNative::kBridgeClass).CallStatic<int>("GetAndroidVersion");
  if (granted || android > version) return true;
  // The answer is not waited for: false means that a request was just sent, and the caller has to
  // ask again later to learn the outcome.
  System().CallStatic("RequestUserPermission", permission);
  return false;
}

void Tools::ScanFile(const std::vector<std::string>& paths) {
  // Each path becomes an argument of its own; their number is known only at run time, so the list
  // goes to NativeInvoke directly.
  std::vector<engine::NativeValue> args(paths.begin(), paths.end());
  engine::detail::NativeInvoke(engine::PhoneNative::kSystemClass, "ScanFile", std::move(args));
}

bool Tools::checkIDFA() {
  (void)engine::PlayerPrefs::GetInt("IDFAtimes", 0);
  return false;
}

}  // namespace KorvoSDK
