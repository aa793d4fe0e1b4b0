/*
 * Gives the ad event's name, or an empty view for other values.
 */
#include "services/ads/AdsEvent.h"

std::string_view EnumName(AdsEvent e) {
  switch (e) {
    case AdsEvent::广告次数变化: return "广告次数变化";
  }
  return {};
}
