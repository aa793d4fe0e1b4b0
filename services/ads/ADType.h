#pragma once
// The two fullscreen ad kinds the price-tier loader handles, the state of a kind's loading
// cycle, and one loaded ad.
#include <string>

enum class ADType { Reward = 0, Interstitial = 1 };

enum class RewardLoadType { FirstLoad = 0, UpwardPricing = 1, DownwardPricing = 2, StopLoad = 3 };
using InterstitialLoadType = RewardLoadType;

struct AdsItem {
  std::string ID;     // the ad unit that loaded it
  float Revenue = 0;  // one impression, rounded to 7 decimals
};

// "Reward" or "Interstitial"; "" for anything else.
const char* ADTypeName(ADType type);
const char* LoadTypeName(RewardLoadType state);
// Half to even, as the SDK's revenue is reported.
float RoundRevenue(double revenue);
