/*
 * Keeps one banner strip, built when Show finds none and then switched on and off. The wanted
 * width and the shown flag live apart from the strip, so a width set while it is hidden is applied
 * by the next Show. Place does the sizing in both cases.
 */
#include "services/platform/StandInBanner.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/resource/Loader.h"
#include "services/native/DeviceUtils.h"
#include "services/platform/StandInAdScreen.h"

StandInBanner::~StandInBanner() {
  if (engine::Engine::Current() == nullptr) return;
  if (auto* strip = strip_.Get()) engine::Destroy(strip);
}

void StandInBanner::SetWidth(float points) {
  width_ = points;
  if (auto* strip = Shown()) Place(strip);
}

void StandInBanner::Show() {
  shown_ = true;
  engine::GameObject* strip = strip_.Get();
  if (!strip) {
    engine::Engine::Guard("ad SDK stand-in banner",
                          [&] { strip = ResourceFramework::Loader::Instantiate(kLayout, nullptr); });
    // shown_ stays true after a failed build, but Shown still returns null, and the next Show
    // tries again.
    if (!strip) return;
    strip->DontDestroyOnLoad();
    if (auto* view = strip->GetComponent<StandInAdScreen>()) view->Init("AdStandIn/BannerHint");
    strip_ = strip;
  }
  strip->SetActive(true);
  Place(strip);
}

void StandInBanner::Hide() {
  shown_ = false;
  if (auto* strip = strip_.Get()) strip->SetActive(false);
}

engine::GameObject* StandInBanner::Shown() const {
  engine::GameObject* strip = strip_.Get();
  return shown_ && strip && strip->activeSelf() ? strip : nullptr;
}

void StandInBanner::Place(engine::GameObject* strip) const {
  auto* scaler = strip->GetComponent<engine::CanvasScaler>();
  float canvasWidth = static_cast<float>(engine::Screen::width());
  if (scaler) {
    scaler->matchWidthOrHeight = DeviceUtils::GetIsTablet() ? 1.0f : 0.0f;
    const auto w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // Screen pixels become canvas units: a width of 1080 pixels at scale factor 2 gives 540, the
    // most the body may take. Without a scaler the pixel width is used as it is.
    canvasWidth = w / scaler->ScaleFactor(w, h);
  }
  if (auto* canvas = strip->GetComponent<engine::Canvas>()) canvas->Fit();
  // The banner's body is its layout's first child, sized to the width asked.
  if (strip->ChildCount() > 0)
    if (auto* body = strip->GetChild(0)->rectTransform())
      body->SetSizeDelta({std::min(width_ * kPointScale, canvasWidth), kHeight});
}
