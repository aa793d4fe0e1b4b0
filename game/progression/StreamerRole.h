#pragma once
// The streamer as the eating scenes show it: the cat skeleton and its clothes skeleton
// (the same data), dressed with a cat skin and a clothing skin and played in step.
#include <string>

#include "engine/anim/Skeleton.h"

class StreamerRole {
 public:
  engine::Handle<engine::Skeleton> cat;
  engine::Handle<engine::Skeleton> clothes;

  // Both skeletons start afresh in the given skins (listeners are cleared: attach again).
  void Dress(const std::string& catSkin, const std::string& clothingSkin);
  // Starts afresh in the skins they wear.
  void Reinitialize();
  void Play(const std::string& animation, bool loop);
  void Queue(const std::string& animation, bool loop);
};
