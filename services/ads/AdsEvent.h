#pragma once
// Event keys of the ads.
#include "framework/EnumNames.h"

enum class AdsEvent {
  广告次数变化 = 0,  // an ad count of the local service flags was written
};

template <>
struct KorvoSDK::EnumNames<AdsEvent> {
  static constexpr std::string_view typeName = "AdsEvent";
  static constexpr std::pair<std::string_view, AdsEvent> members[] = {{"广告次数变化", AdsEvent::广告次数变化}};
};
