#pragma once
// The SDK start-up, run by the engine before the first scene, after the game's common
// start-up: service ids, the publisher SDK bridge, then the ads when the native side
// allows them (else when it calls back later). Nothing in it waits.
class SDKManager {
 public:
  static void InitSDKIds();
  static void InitHalcy();
  // Also the native side's call back once it allows the ads.
  static void InitAds();
};
