/*
 * Stores the unit ids and the current request's callback and placement for derived platforms, and
 * records the banner choice in the facade's static flag; no callback is run here.
 */
#include "services/ads/AdsPlatformBase.h"

#include "engine/Log.h"
#include "services/ads/AdsController.h"

void AdsPlatformBase::InitAdId(const std::string& reward, const std::string& insert, const std::string& banner,
                               const std::string& sp) {
  rewardId = reward;
  insertId = insert;
  bannerId = banner;
  spId = sp;
}

void AdsPlatformBase::PlayRewardAd(engine::Delegate<bool> callback, const std::string& sceneId) {
  videoCall = std::move(callback);
  videoSceneId = sceneId;
  // Cleared with each new request, so a reward noted for an earlier ad cannot count for this one.
  haveReward = false;
}

void AdsPlatformBase::ShowBanner() { AdsController::isAutoShowBanner = true; }

void AdsPlatformBase::HideBanner() { AdsController::isAutoShowBanner = false; }

void AdsPlatformBase::PlayInsertAd(engine::Action callback, const std::string& sceneId) {
  insertCall = std::move(callback);
  insertSceneId = sceneId;
}

void AdsPlatformBase::Log(const std::string& message) { engine::Log::Info("<color=#DE900Aff>" + message + "</color>"); }
