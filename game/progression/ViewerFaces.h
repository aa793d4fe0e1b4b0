#pragma once
// The viewer avatar pictures "Assets/Quobel/UI/HeadIcon/{0}.png": the chat and the avatar
// row draw from all 23, the sponsor popups from the first 20.
#include <string>

#include "engine/assets/Texture2D.h"

class ViewerFaces {
 public:
  static constexpr int kCount = 23;
  static constexpr int kSponsorCount = 20;

  static std::string Path(int index);
  // A face drawn uniformly from 1 to `count`.
  static engine::Sprite* Random(int count = kCount);
};
