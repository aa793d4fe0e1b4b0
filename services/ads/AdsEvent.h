#pragma once
// Event keys of the ads.
#include <string_view>

enum class AdsEvent {
  广告次数变化 = 0,  // an ad count of the local service flags was written
};

std::string_view EnumName(AdsEvent e);
