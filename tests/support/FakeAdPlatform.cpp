/*
 * Plays the ads side of a test: the base class is handed the callback first, then the show is
 * counted, and only then does the ad end. By the time the game's callback runs, the counters and
 * placements already include that show.
 */
#include "FakeAdPlatform.h"

#include <memory>

#include "services/ads/AdsController.h"
#include "services/ads/AdsMaxPlatform.h"
#include "services/native/NativeController.h"

namespace testing_support {

FakeAdPlatform::FakeAdPlatform(Offer offer) {
  banner_.SetWidth(NativeController::GetIsTablet() ? AdsMaxPlatform::kTabletBannerWidth
                                                   : AdsMaxPlatform::kPhoneBannerWidth);
  // BannerOnly keeps the header's defaults, with no ad ready. Held differs from Instant only in
  // its endings, which stay ByTest.
  if (offer == Offer::BannerOnly) return;
  rewardReady = insertReady = true;
  if (offer == Offer::Instant) rewardEnding = insertEnding = Ending::Watched;
}

FakeAdPlatform& FakeAdPlatform::Install(Offer offer) {
  auto owned = std::make_unique<FakeAdPlatform>(offer);
  // The reference is taken before the move empties `owned`; the platform itself stays at the same
  // address.
  FakeAdPlatform& platform = *owned;
  AdsController::SetPlatformForTests(std::move(owned));
  return platform;
}

void FakeAdPlatform::PlayRewardAd(engine::Delegate<bool> callback, const std::string& sceneId) {
  AdsPlatformBase::PlayRewardAd(std::move(callback), sceneId);
  ++rewardShows;
  rewardPlacements.push_back(sceneId);
  // A display failure ends the request as a close without reward, as the real platform does.
  if (rewardEnding != Ending::ByTest) EndReward(rewardEnding == Ending::Watched);
}

void FakeAdPlatform::PlayInsertAd(engine::Action callback, const std::string& sceneId) {
  AdsPlatformBase::PlayInsertAd(std::move(callback), sceneId);
  ++insertShows;
  insertPlacements.push_back(sceneId);
  if (insertEnding == Ending::FailsToShow) {
    // The pending callback is dropped first, so a failed show is reported through the controller
    // and not as a normal close.
    insertCall = {};
    insertSceneId.clear();
    AdsController::PostInsertAdFailed();
  } else if (insertEnding != Ending::ByTest) {
    EndInsert();
  }
}

void FakeAdPlatform::ShowBanner() {
  AdsPlatformBase::ShowBanner();
  ++bannerShows;
  banner_.Show();
}

void FakeAdPlatform::HideBanner() {
  AdsPlatformBase::HideBanner();
  banner_.Hide();
}

}  // namespace testing_support
