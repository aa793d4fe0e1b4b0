#pragma once
#include "engine/PublisherSdk.h"

class Define {
 public:
  // The publisher SDK's plug-in class on the native side.
  static constexpr const char* AndroidClassName = engine::PublisherSdk::kPluginClass;
};
