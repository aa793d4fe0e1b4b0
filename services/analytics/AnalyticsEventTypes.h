#pragma once
// Kinds of the ad events and the names they are sent under.
#include <string_view>

#include "framework/EnumNames.h"

enum class RewardAdEventType {
  展示按钮 = 0,  // "video_show"
  点击按钮 = 1,  // "video_click"
  无广告 = 2,    // "video_noAds"
  播放广告 = 3,  // "video_play"
  成功领奖 = 4,  // "video_success"
  关闭广告 = 5,  // "video_fail"
};

enum class InsertAdEventType {
  检查插屏是否可播 = 0,  // "insert_all"
  需要播放插屏 = 1,      // "insert_select"
  无广告 = 2,            // "insert_nonet"
  播放广告 = 3,          // "insert_show"
};

enum class ADEventType {
  RewardedAd = 0,
  InsertAds = 1,
};

// The event name of a kind; "" for a value outside the enum.
std::string_view EventNameOf(RewardAdEventType kind);
std::string_view EventNameOf(InsertAdEventType kind);
// Member names ("RewardedAd"), sent as "adzcode".
template <>
struct KorvoSDK::EnumNames<ADEventType> {
  static constexpr std::string_view typeName = "ADEventType";
  static constexpr std::pair<std::string_view, ADEventType> members[] = {{"RewardedAd", ADEventType::RewardedAd},
                                                                         {"InsertAds", ADEventType::InsertAds}};
};
