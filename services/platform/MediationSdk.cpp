/*
 * Plays out scripted ad loads and shows, one full-screen ad at a time, and keeps the banners by
 * unit id. A load is settled on the worker thread, which stores the ad in its format's map; a show
 * on the main thread takes it out and moves it to showing_, where the per-frame step times the
 * reward and the close. Callbacks go out through thread_, so none runs inside the call that caused
 * it. mutex_ covers what both threads touch, while showing_ and the banners stay on the main
 * thread.
 */
#include "services/platform/MediationSdk.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/resource/Loader.h"
#include "services/platform/StandInAdScreen.h"

namespace {
constexpr int kNotInitialized = -5601;
constexpr int kAnotherAdShowing = -23;
constexpr int kNotReady = -24;
constexpr int kDisplayFailed = -4205;

const char* FormatName(MediationSdk::AdFormat format) {
  switch (format) {
    case MediationSdk::AdFormat::Rewarded: return "rewarded";
    case MediationSdk::AdFormat::Interstitial: return "interstitial";
    case MediationSdk::AdFormat::AppOpen: return "appOpen";
  }
  return "";
}

void DestroyIfAlive(const engine::Handle<engine::GameObject>& handle) {
  if (engine::Engine::Current() == nullptr) return;
  if (auto* go = handle.Get()) engine::Destroy(go);
}
}  // namespace

MediationSdk::MediationSdk(AdScript script)
    : name_("mediation SDK"),
      initDelay_(script.initDelay),
      rewarded_(std::move(script.rewarded)),
      interstitial_(std::move(script.interstitial)),
      appOpen_(std::move(script.appOpen)),
      thread_("mediation SDK") {
  // The destructor runs on the main thread, as this step does: `this` outlives every call.
  thread_.SetFrameStep([this](double now) { OnFrame(now); });
}

MediationSdk::~MediationSdk() {
  if (showing_) DestroyIfAlive(showing_->screen);
}

MediationSdk::Format& MediationSdk::FormatOf(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return rewarded_;
    case AdFormat::Interstitial: return interstitial_;
    case AdFormat::AppOpen: break;
  }
  return appOpen_;
}

const MediationSdk::Format& MediationSdk::FormatOf(AdFormat format) const {
  return const_cast<MediationSdk*>(this)->FormatOf(format);
}

// --- start ------------------------------------------------------------------------------

void MediationSdk::SetSdkInitializedCallback(std::function<void()> callback) {
  std::lock_guard lock(mutex_);
  onInitialized_ = std::move(callback);
}

void MediationSdk::InitializeSdk() {
  thread_.Post(initDelay_, [this] {
    std::function<void()> callback;
    {
      std::lock_guard lock(mutex_);
      initialized_ = true;
      // Copied under the lock and called outside it, so the callback can call back into the SDK,
      // which takes the same non-recursive mutex. A callback registered after this point is not
      // called for this initialization.
      callback = onInitialized_;
    }
    if (callback) callback();
  });
}

void MediationSdk::SetCallbacks(AdFormat format, Callbacks callbacks) {
  std::lock_guard lock(mutex_);
  FormatOf(format).callbacks = std::move(callbacks);
}

template <class Pick, class... Args>
void MediationSdk::Deliver(AdFormat format, Pick pick, Args... args) {
  // The callback is looked up when the work runs, so a SetCallbacks made in between takes effect.
  // The arguments are captured by value because the caller's strings may be gone by then.
  thread_.Post(0, [this, format, pick, args...] {
    Callbacks callbacks;
    {
      std::lock_guard lock(mutex_);
      callbacks = FormatOf(format).callbacks;
    }
    auto& callback = callbacks.*pick;
    if (callback) callback(args...);
  });
}

// --- loads ------------------------------------------------------------------------------

void MediationSdk::LoadRewardedAd(const std::string& unit) { Load(AdFormat::Rewarded, unit); }
void MediationSdk::LoadInterstitial(const std::string& unit) { Load(AdFormat::Interstitial, unit); }
void MediationSdk::LoadAppOpenAd(const std::string& unit) { Load(AdFormat::AppOpen, unit); }

void MediationSdk::Load(AdFormat format, const std::string& unit) {
  bool initialized;
  {
    std::lock_guard lock(mutex_);
    loadRequests_.push_back(std::string(FormatName(format)) + ":" + unit);
    initialized = initialized_;
  }
  // A refused load takes no step of the script. Both reasons share one code, so only the message
  // tells them apart.
  if (!initialized || unit.empty()) {
    Deliver(format, &Callbacks::OnAdLoadFailed, unit,
            ErrorInfo{kNotInitialized, initialized ? "no ad unit id" : "the SDK is not initialized"});
    return;
  }
  // The outcome is drawn at the request, on the main thread, since the script player is not
  // guarded by mutex_. With delays of 3 and 1 seconds the second request answers first, yet each
  // keeps the outcome drawn for it.
  AdScript::Load rule = FormatOf(format).script.NextLoad(unit);
  thread_.Post(rule.delay, [this, format, unit, rule] {
    Callbacks callbacks;
    MediationAdInfo info;
    info.AdUnitIdentifier = unit;
    info.NetworkName = rule.network;
    info.Revenue = rule.revenue;
    {
      std::lock_guard lock(mutex_);
      Format& f = FormatOf(format);
      callbacks = f.callbacks;
      if (rule.fill) {
        LoadedAd ad{info, rule.ready, std::nullopt};
        // Expiry counts from the filling, not from the request: filled at 12 with expiresAfter 30,
        // the ad lapses at 42. Now() takes the thread's own mutex inside mutex_; the worker
        // releases its mutex before running work, so the two are not taken in the opposite order.
        if (rule.expiresAfter) ad.expiresAt = thread_.Now() + *rule.expiresAfter;
        // Stored before OnAdLoaded is called, so a ready check prompted by that callback can
        // already find the ad. A second load of the unit replaces the first.
        f.loaded[unit] = ad;
      }
    }
    if (rule.fill) {
      if (callbacks.OnAdLoaded) callbacks.OnAdLoaded(unit, info);
    } else if (callbacks.OnAdLoadFailed) {
      callbacks.OnAdLoadFailed(unit, ErrorInfo{rule.errorCode, "No Fill"});
    }
  });
}

bool MediationSdk::IsReady(AdFormat format, const std::string& unit) const {
  std::lock_guard lock(mutex_);
  const Format& f = FormatOf(format);
  auto it = f.loaded.find(unit);
  if (it == f.loaded.end() || !it->second.ready) return false;
  // The limit itself is too late: an ad expiring at 42 is ready at 41.9 and not at 42.
  return !it->second.expiresAt || thread_.Now() < *it->second.expiresAt;
}

bool MediationSdk::IsRewardedAdReady(const std::string& unit) const { return IsReady(AdFormat::Rewarded, unit); }
bool MediationSdk::IsInterstitialReady(const std::string& unit) const { return IsReady(AdFormat::Interstitial, unit); }

std::vector<std::string> MediationSdk::LoadRequests() const {
  std::lock_guard lock(mutex_);
  return loadRequests_;
}

// --- shows ------------------------------------------------------------------------------

void MediationSdk::ShowRewardedAd(const std::string& unit, const std::string& placement) {
  Show(AdFormat::Rewarded, unit, placement);
}

void MediationSdk::ShowInterstitial(const std::string& unit, const std::string& placement) {
  Show(AdFormat::Interstitial, unit, placement);
}

void MediationSdk::Show(AdFormat format, const std::string& unit, const std::string& placement) {
  MediationAdInfo info;
  info.AdUnitIdentifier = unit;
  info.Placement = placement;
  if (showing_) {
    Deliver(format, &Callbacks::OnAdDisplayFailed, unit, ErrorInfo{kAnotherAdShowing, "another ad is showing"}, info);
    return;
  }
  // IsReady locks mutex_ itself, so it has to run before the block below takes it.
  if (!IsReady(format, unit)) {
    Deliver(format, &Callbacks::OnAdDisplayFailed, unit, ErrorInfo{kNotReady, "the ad is not ready"}, info);
    return;
  }
  {
    // A shown (or failed) ad is used up: the unit must load again.
    std::lock_guard lock(mutex_);
    Format& f = FormatOf(format);
    info = f.loaded[unit].info;
    info.Placement = placement;
    f.loaded.erase(unit);
  }
  AdScript::Show rule = FormatOf(format).script.NextShow(unit);
  if (!rule.display) {
    Deliver(format, &Callbacks::OnAdDisplayFailed, unit, ErrorInfo{kDisplayFailed, "the ad failed to display"}, info);
    return;
  }
  showing_ = Showing{format, unit, info, rule, thread_.Now(), false, {}};
  showing_->screen = MakeScreen(format);
  Deliver(format, &Callbacks::OnAdDisplayed, unit, info);
  // Both are posted with zero delay, and items due at the same time keep their posting order, so
  // OnAdDisplayed comes first.
  Deliver(format, &Callbacks::OnAdRevenuePaid, unit, info);
}

engine::GameObject* MediationSdk::MakeScreen(AdFormat format) {
  engine::GameObject* screen = nullptr;
  // The ad plays without its picture when the layout cannot be had.
  engine::Engine::Guard("ad SDK stand-in screen",
                        [&] { screen = ResourceFramework::Loader::Instantiate(kFullscreenLayout, nullptr); });
  if (!screen) return nullptr;
  screen->DontDestroyOnLoad();
  if (auto* view = screen->GetComponent<StandInAdScreen>())
    view->Init(format == AdFormat::Rewarded ? "AdStandIn/RewardedHint" : "AdStandIn/InterstitialHint",
               engine::Action::Lambda(this, [this] { CloseShownAd(); }));
  return screen;
}

void MediationSdk::OnFrame(double now) {
  if (!showing_) return;
  Showing& s = *showing_;
  const double onScreen = now - s.shownAt;
  // rewardSent limits this to one reward per show. The reward is tested before the close, so with
  // both set to 5 seconds a frame at 5.02 sends the reward first and then OnAdHidden.
  if (s.format == AdFormat::Rewarded && s.rule.reward && !s.rewardSent && onScreen >= s.rule.rewardAfter) {
    s.rewardSent = true;
    Deliver(s.format, &Callbacks::OnAdReceivedReward, s.unit, s.info);
  }
  // Without a closeAfter the ad stays until CloseShownAd. Close empties showing_, so s must not be
  // used after it.
  if (s.rule.closeAfter && onScreen >= *s.rule.closeAfter) Close();
}

void MediationSdk::CloseShownAd() { Close(); }

// A second close is ignored, and closing before rewardAfter forfeits the reward, because OnFrame
// has no ad left to time.
void MediationSdk::Close() {
  if (!showing_) return;
  // Copied first, because the reset destroys the original while its unit, info and screen are
  // still needed.
  Showing s = *showing_;
  showing_.reset();
  DestroyIfAlive(s.screen);
  Deliver(s.format, &Callbacks::OnAdHidden, s.unit, s.info);
}

engine::GameObject* MediationSdk::ShownAd() const { return showing_ ? showing_->screen.Get() : nullptr; }

// --- banner -----------------------------------------------------------------------------

void MediationSdk::CreateBanner(const std::string& unit, BannerPosition) { banners_[unit]; }

void MediationSdk::SetBannerWidth(const std::string& unit, float width) {
  // A width for a unit that was never created is dropped, not kept for later.
  if (auto it = banners_.find(unit); it != banners_.end()) it->second.SetWidth(width);
}

void MediationSdk::ShowBanner(const std::string& unit) {
  auto it = banners_.find(unit);
  if (it == banners_.end()) {
    engine::Log::Warning("mediation SDK: ShowBanner before CreateBanner");
    return;
  }
  it->second.Show();
}

void MediationSdk::HideBanner(const std::string& unit) {
  if (auto it = banners_.find(unit); it != banners_.end()) it->second.Hide();
}

engine::GameObject* MediationSdk::ShownBanner() const {
  for (auto& [unit, banner] : banners_)
    if (auto* strip = banner.Shown()) return strip;
  return nullptr;
}

std::optional<float> MediationSdk::BannerWidth(const std::string& unit) const {
  auto it = banners_.find(unit);
  if (it == banners_.end()) return std::nullopt;
  return it->second.width();
}
