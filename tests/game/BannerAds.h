#pragma once
// The base of the game tests' ad platforms: no ad is ever ready, and the banner stands at
// the bottom of the screen as the stand-in mediation SDK draws it in a player's run.
#include "services/ads/AdsMaxPlatform.h"
#include "services/ads/AdsPlatformBase.h"
#include "services/native/NativeController.h"
#include "services/platform/StandInBanner.h"

namespace testing_support {

class BannerAds : public AdsPlatformBase {
 public:
  BannerAds() {
    banner_.SetWidth(NativeController::GetIsTablet() ? AdsMaxPlatform::kTabletBannerWidth : AdsMaxPlatform::kPhoneBannerWidth);
  }
  bool IsBannerReady() override { return true; }
  void ShowBanner() override {
    AdsPlatformBase::ShowBanner();
    banner_.Show();
  }
  void HideBanner() override {
    AdsPlatformBase::HideBanner();
    banner_.Hide();
  }

 private:
  StandInBanner banner_;
};

}  // namespace testing_support
