/*
 * Names ad kinds and loading states for text output and rounds ad revenue.
 */
#include "services/ads/ADType.h"

#include <cfenv>
#include <cmath>

const char* ADTypeName(ADType type) {
  switch (type) {
    case ADType::Reward: return "Reward";
    case ADType::Interstitial: return "Interstitial";
  }
  return "";
}

const char* LoadTypeName(RewardLoadType state) {
  switch (state) {
    case RewardLoadType::FirstLoad: return "FirstLoad";
    case RewardLoadType::UpwardPricing: return "UpwardPricing";
    case RewardLoadType::DownwardPricing: return "DownwardPricing";
    case RewardLoadType::StopLoad: return "StopLoad";
  }
  return "";
}

// Scales by 1e7, rounds to a whole number and scales back: 0.01234568 becomes 123456.8, then
// 123457, then 0.0123457.
float RoundRevenue(double revenue) {
  // nearbyint follows the rounding mode, whose default is to nearest, ties to even.
  return static_cast<float>(std::nearbyint(revenue * 1e7) / 1e7);
}
