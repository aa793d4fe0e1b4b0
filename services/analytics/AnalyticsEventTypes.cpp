/*
 * Maps each ad event kind to the name it is sent under, with one switch per enum.
 */
#include "services/analytics/AnalyticsEventTypes.h"

std::string_view EventNameOf(RewardAdEventType kind) {
  switch (kind) {
    case RewardAdEventType::展示按钮: return "video_show";
    case RewardAdEventType::点击按钮: return "video_click";
    case RewardAdEventType::无广告: return "video_noAds";
    case RewardAdEventType::播放广告: return "video_play";
    case RewardAdEventType::成功领奖: return "video_success";
    case RewardAdEventType::关闭广告: return "video_fail";
  }
  // Reached only by a number cast from outside the enum. Having no default label lets the compiler
  // warn about a kind added without a name.
  return "";
}

std::string_view EventNameOf(InsertAdEventType kind) {
  switch (kind) {
    case InsertAdEventType::检查插屏是否可播: return "insert_all";
    case InsertAdEventType::需要播放插屏: return "insert_select";
    case InsertAdEventType::无广告: return "insert_nonet";
    case InsertAdEventType::播放广告: return "insert_show";
  }
  return "";
}
