#pragma once
// Stand-in for the second ad SDK: in-game display ads, square pictures the game places in
// a slot of its own UI. A loaded ad's view (a 300 x 300 placeholder layout) is made on the
// main thread when it is first asked for; its impression is reported the first time it is
// shown. Callbacks run on the SDK's own thread; everything else is main-thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "services/platform/AdScript.h"
#include "services/platform/SdkCallbackThread.h"

namespace engine {
class GameObject;
}

class InGameDisplayAd {
 public:
  static constexpr const char* kLayout = "Assets/Quobel/Prefabs/AdStandIn/StandInInGameAd.prefab";
  static constexpr float kSize = 300;

  // The ad's object, made on first use; null when its layout cannot be had.
  engine::GameObject* View();
  // On screen: reports the impression once.
  void Show();
  // Out of its slot and off screen.
  void Hide();
  // Its view stands in a slot (a slot destroyed with its screen takes the view along).
  bool Placed() const;
  // Takes the view away for good.
  void Destroy();
  ~InGameDisplayAd();

 private:
  friend class InGameAdSdk;
  std::function<void()> onFirstShow_;
  bool shown_ = false;
  engine::Handle<engine::GameObject> view_;
};

class InGameAdSdk {
 public:
  struct Callbacks {
    std::function<void(std::shared_ptr<InGameDisplayAd> ad)> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdImpression;
  };
  enum class AspectRatio { Square };

  explicit InGameAdSdk(AdScript::Kind script);
  void LoadAd(const std::string& adUnitId, AspectRatio ratio, Callbacks callbacks);
  void WaitUntilIdle() { thread_.WaitUntilIdle(); }  // tests only

 private:
  AdScriptPlayer script_;
  SdkCallbackThread thread_;  // last: joined before the rest goes
};
