/*
 * Answers ad requests after a scripted delay and hands out ads whose picture is built only when
 * asked for. LoadAd picks the outcome at once, and the worker thread later calls either the loaded
 * or the failed callback. The first Show then posts the impression back to that same worker.
 */
#include "services/platform/InGameAdSdk.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/resource/Loader.h"
#include "services/platform/StandInAdScreen.h"

engine::GameObject* InGameDisplayAd::View() {
  // A view destroyed along with its slot leaves the handle empty, so the next call builds a new
  // one.
  if (auto* live = view_.Get()) return live;
  engine::GameObject* view = nullptr;
  engine::Engine::Guard("in-game ad stand-in",
                        [&] { view = ResourceFramework::Loader::Instantiate(kLayout, nullptr); });
  if (!view) return nullptr;
  if (auto* screen = view->GetComponent<StandInAdScreen>()) screen->Init("AdStandIn/InGameHint");
  view_ = view;
  return view;
}

void InGameDisplayAd::Show() {
  if (auto* view = View()) view->SetActive(true);
  if (!shown_ && onFirstShow_) onFirstShow_();
  // The flag belongs to the ad, not to the view, so a rebuilt view reports no second impression.
  shown_ = true;
}

void InGameDisplayAd::Hide() {
  auto* view = view_.Get();
  if (!view) return;
  // Once detached, the view no longer goes down with its slot and can be shown again.
  view->SetParent(nullptr, false);
  view->SetActive(false);
}

bool InGameDisplayAd::Placed() const {
  auto* view = view_.Get();
  return view && view->parent();
}

void InGameDisplayAd::Destroy() {
  if (engine::Engine::Current() == nullptr) return;
  if (auto* view = view_.Get()) engine::Destroy(view);
}

InGameDisplayAd::~InGameDisplayAd() { Destroy(); }

InGameAdSdk::InGameAdSdk(AdScript::Kind script) : script_(std::move(script)), thread_("in-game ad SDK") {}

void InGameAdSdk::LoadAd(const std::string& unit, AspectRatio, Callbacks callbacks) {
  const AdScript::Load rule = script_.NextLoad(unit);
  thread_.Post(rule.delay, [this, rule, callbacks] {
    if (!rule.fill) {
      if (callbacks.OnAdFailedToLoad) callbacks.OnAdFailedToLoad("No Fill");
      return;
    }
    auto ad = std::make_shared<InGameDisplayAd>();
    // The impression is the SDK's to report, on its thread.
    ad->onFirstShow_ = [this, onImpression = callbacks.OnAdImpression] {
      if (onImpression) thread_.Post(0, onImpression);
    };
    if (callbacks.OnAdLoaded) callbacks.OnAdLoaded(ad);
  });
}
