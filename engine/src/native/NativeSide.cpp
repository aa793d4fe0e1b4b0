/*
 * Answers the game's native calls in-process and carries calls back from the native side to game
 * objects. A call passes from NativeInvoke through the running engine to Invoke, which records it
 * and picks a handler by target name. In the other direction CallUnity posts to the main thread,
 * where NativeMessages::Deliver offers the message to the target's components. One mutex guards
 * the call records and the state that the handlers read and change.
 */
#include "native/NativeSide.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/PublisherSdk.h"

namespace engine {
namespace {

std::string NetworkText(NetworkReachability r) {
  switch (r) {
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "WIFI";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "MOBILE";
    default: return "notReachable";
  }
}

// Builds the target name under which Invoke recognises the activity: class "A" with field "f"
// gives "A#f". The bare class name passes HasClass but is not a target Invoke accepts for the
// activity.
std::string ActivityObject() {
  return std::string(PhoneNative::kActivityClass) + "#" + PhoneNative::kCurrentActivityField;
}

// Gives the native side of the running engine, or throws NativeCallError if there is none. The
// argument serves only the error text.
NativeSide& Current(const char* what) {
  Engine* engine = Engine::Current();
  if (!engine) throw NativeCallError(std::string("native call ") + what + " without a running engine");
  return engine->native();
}

// A function-local static is built at first use, so NativeMessages::Add works even when called
// during static initialization. The table belongs to the process rather than to an engine.
std::map<std::string, std::vector<std::function<bool(Component&)>>>& MessageTable() {
  static std::map<std::string, std::vector<std::function<bool(Component&)>>> table;
  return table;
}

}  // namespace

// The parameter dataDir is used for two members before it is moved into publisher_. Members are
// initialized in declaration order, so publisher_ must stay declared after dataDir_ and
// settingsFile_.
NativeSide::NativeSide(DeviceFacts& facts, std::filesystem::path dataDir, bool dataFolderWritable)
    : facts_(facts),
      dataDir_(dataDir),
      settingsFile_(dataDir / NativeDevice::kSettingsFile),
      publisher_(std::move(dataDir), dataFolderWritable) {
  std::error_code ec;
  // With an error code, last_write_time returns the minimum time instead of throwing when the file
  // is absent. A settings file created later therefore differs from this value and gets read.
  settingsSeen_ = std::filesystem::last_write_time(settingsFile_, ec);
}

// Expects mutex_ to be held by the caller, as Bridge does, because it changes facts_ and
// settingsSeen_.
void NativeSide::FollowNetworkSetting() {
  // Only a change of the file counts, so facts set by hand (tests) stay until it changes.
  std::error_code ec;
  auto written = std::filesystem::last_write_time(settingsFile_, ec);
  if (ec || written == settingsSeen_) return;
  // Noted before the file is read, so content that yields no network setting is not read again
  // until the file's time changes.
  settingsSeen_ = written;
  if (auto reachability = NativeDevice::ReadNetworkSetting(dataDir_)) facts_.reachability = *reachability;
}

// NativeCheckClass relies on this list, so a class newly handled in Invoke must be added here as
// well.
bool NativeSide::HasClass(const std::string& className) const {
  return className == PhoneNative::kBridgeClass || className == PhoneNative::kActivityClass ||
         className == PublisherSdk::kPluginClass || className == PhoneNative::kToolsClass ||
         className == PhoneNative::kSystemClass;
}

bool NativeSide::HasField(const std::string& className, const std::string& field) const {
  return className == PhoneNative::kActivityClass && field == PhoneNative::kCurrentActivityField;
}

NativeValue NativeSide::Invoke(const std::string& target, const std::string& method, std::vector<NativeValue> args) {
  {
    // The lock covers only the recording. Bridge, Activity and System lock the same non-recursive
    // mutex themselves, so holding it during dispatch would deadlock. Recording comes first, so
    // calls that end in an exception are listed too.
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back({target, method, args});
    // Past the limit the oldest record goes, which keeps the latest 10000.
    if (calls_.size() > kMaxCalls) calls_.pop_front();
  }
  if (target == PhoneNative::kBridgeClass) return Bridge(method, args);
  if (target == ActivityObject()) return Activity(method, args);
  if (target == PublisherSdk::kPluginClass) return publisher_.Call(method, args);
  if (target == PhoneNative::kToolsClass) return Tools(method, args);
  if (target == PhoneNative::kSystemClass) return System(method, args);
  throw NativeCallError("no native class " + target);
}

NativeValue NativeSide::Bridge(const std::string& method, const std::vector<NativeValue>& args) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (method == "GetNetwork") {
    FollowNetworkSetting();
    return NetworkText(facts_.reachability);
  }
  if (method == "DoVibrator") {
    NativeArg<int>(args, 0, method);  // the stand-in has no motor: the call record is the vibration
    return {};
  }
  if (method == "GetLanguage") return facts_.language;
  if (method == "GetDeviceManu") return facts_.manufacturer;
  if (method == "GetPhoneModel") return facts_.model;
  if (method == "GetDeviceBoard") return facts_.board;
  if (method == "IsTablet") return facts_.isTablet;
  if (method == "GetProvider") return facts_.provider;
  if (method == "GetCountry") return facts_.country;
  if (method == "GetBuildVersion") return facts_.systemVersion;
  if (method == "GetPhoneBrand") return facts_.brand;
  if (method == "CanInitAds") return facts_.adsAllowed;
  if (method == "GetAndroidVersion") return facts_.androidVersion;
  throw NativeCallError(std::string("no native method ") + PhoneNative::kBridgeClass + "." + method);
}

NativeValue NativeSide::Activity(const std::string& method, const std::vector<NativeValue>& args) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (method == "IsPlayingRewardAdOrInsertAd") {
    playingFullscreenAd_ = NativeArg<bool>(args, 0, method);
    return {};
  }
  if (method == "doVibrator") {
    // Fetched only for its check: NativeArg throws if the argument is absent or not exactly this
    // type. This method wants a 64-bit integer, while the bridge's DoVibrator wants an int.
    NativeArg<std::int64_t>(args, 0, method);
    return {};
  }
  throw NativeCallError("no native method " + ActivityObject() + "." + method);
}

// Takes no lock because it touches no members; it only checks that three strings were passed.
NativeValue NativeSide::Tools(const std::string& method, const std::vector<NativeValue>& args) {
  if (method == "shareImage") {
    for (std::size_t i = 0; i < 3; ++i) NativeArg<std::string>(args, i, method);
    return {};
  }
  throw NativeCallError(std::string("no native method ") + PhoneNative::kToolsClass + "." + method);
}

// Files "scanned" are only the call records; an address opened goes to the system browser
// when the app set one.
NativeValue NativeSide::System(const std::string& method, const std::vector<NativeValue>& args) {
  if (method == "OpenURL") {
    const std::string url = NativeArg<std::string>(args, 0, method);
    // The opener is copied under the lock and called after its release, so a slow browser start
    // does not block other native calls and the opener may itself make one.
    NativeBridge::UrlOpener opener;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      opener = urlOpener_;
    }
    std::string problem;
    if (opener && !opener(url, problem)) Log::Error("native: no browser opened " + url + " (" + problem + ")");
    return {};
  }
  std::lock_guard<std::mutex> lock(mutex_);
  // Asking grants nothing here. A permission enters grantedPermissions_ only through
  // GrantPermission, and HasUserAuthorizedPermission reads that set.
  if (method == "RequestUserPermission") {
    NativeArg<std::string>(args, 0, method);
    return {};
  }
  if (method == "ScanFile") {
    for (std::size_t i = 0; i < args.size(); ++i) NativeArg<std::string>(args, i, method);
    return {};
  }
  if (method == "SetClipboard") {
    clipboard_ = NativeArg<std::string>(args, 0, method);
    return {};
  }
  if (method == "GetClipboard") return clipboard_;
  if (method == "HasUserAuthorizedPermission")
    return grantedPermissions_.count(NativeArg<std::string>(args, 0, method)) != 0;
  if (method == "GrantPermission") {  // the player answering yes (tests)
    grantedPermissions_.insert(NativeArg<std::string>(args, 0, method));
    return {};
  }
  throw NativeCallError(std::string("no native method ") + PhoneNative::kSystemClass + "." + method);
}

std::vector<NativeCallRecord> NativeSide::Calls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return {calls_.begin(), calls_.end()};
}

void NativeSide::ClearCalls() {
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.clear();
}

// The flag is set before the callback is posted, so game code reacting to it already sees
// CanInitAds answer true. The lock is released first, as the notification needs none of the
// guarded state.
void NativeSide::AllowAds() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    facts_.adsAllowed = true;
  }
  NativeBridge::CallUnity(PhoneNative::kCallbackObject, PhoneNative::kInitAdsMethod);
}

// ---- the game's side of the bridge ---------------------------------------------------------

namespace detail {

NativeValue NativeInvoke(const std::string& target, const std::string& method, std::vector<NativeValue> args) {
  return Current(method.c_str()).Invoke(target, method, std::move(args));
}

void NativeCheckClass(const std::string& className) {
  if (!Current(className.c_str()).HasClass(className)) throw NativeCallError("no native class " + className);
}

void NativeCheckField(const std::string& className, const std::string& field) {
  if (!Current(field.c_str()).HasField(className, field))
    throw NativeCallError("no native field " + className + "." + field);
}

}  // namespace detail

std::vector<NativeCallRecord> NativeBridge::Calls() { return Current("Calls").Calls(); }

void NativeBridge::ClearCalls() { Current("ClearCalls").ClearCalls(); }

// Compares the method name alone, with case and whatever the target, so "doVibrator" and
// "DoVibrator" are counted apart.
std::vector<NativeCallRecord> NativeBridge::CallsOf(const std::string& method) {
  std::vector<NativeCallRecord> out;
  for (auto& call : Calls())
    if (call.method == method) out.push_back(call);
  return out;
}

// May be called away from the main thread. The names are captured by value because the task can
// run after the caller has returned, and the object is looked up only then. A missing object or
// receiver gives a warning, not an exception.
void NativeBridge::CallUnity(const std::string& objectName, const std::string& method) {
  MainThread::Post([objectName, method] {
    GameObject* target = GameObject::FindGlobal(objectName);
    if (!target) {
      Log::Warning("native call back " + objectName + "." + method + ": no such object");
      return;
    }
    if (!NativeMessages::Deliver(*target, method))
      Log::Warning("native call back " + objectName + "." + method + ": no receiver");
  });
}

void NativeBridge::AllowAds() { Current("AllowAds").AllowAds(); }

void NativeSide::SetUrlOpener(NativeBridge::UrlOpener opener) {
  std::lock_guard<std::mutex> lock(mutex_);
  urlOpener_ = std::move(opener);
}

void NativeBridge::SetUrlOpener(UrlOpener opener) { Current("SetUrlOpener").SetUrlOpener(std::move(opener)); }

void NativeMessages::Add(const std::string& method, Handler handler) {
  MessageTable()[method].push_back(std::move(handler));
}

// Returns true if at least one component took the message. Components that are inactive or
// disabled are passed over, and that is checked just before each one's turn because an earlier
// handler may have changed it.
bool NativeMessages::Deliver(GameObject& target, const std::string& method) {
  auto it = MessageTable().find(method);
  if (it == MessageTable().end()) return false;
  // A copy: a handler may add or destroy components.
  std::vector<Component*> components;
  for (auto& c : target.components()) components.push_back(c.get());
  bool delivered = false;
  for (Component* c : components) {
    if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
    for (auto& handler : it->second)
      if (handler(*c)) {
        delivered = true;
        // A component receives the message once, from the first handler that accepts it.
        break;
      }
  }
  return delivered;
}

}  // namespace engine
