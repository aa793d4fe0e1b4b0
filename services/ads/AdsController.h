#pragma once
// The ads facade. For now only its playing flags: whether a full-screen ad is on screen,
// which the publisher-SDK bridge reads when the app loses focus.
class AdsController {
 public:
  static inline bool isPlayingInsert = false;
  static inline bool isPlayingReward = false;

  static bool GetIsPlayingRewardAdOrInsertAd() { return isPlayingInsert || isPlayingReward; }
};
