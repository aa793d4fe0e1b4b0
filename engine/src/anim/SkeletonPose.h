#pragma once
// A skeleton's pose: bone values in parent space, slot colours and attachments, sampled
// from clips and blended; and the bones' placements in the skeleton's own space. Buffers
// are sized once per skeleton data, so posing allocates nothing.
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/anim/SkeletonDefinition.h"

namespace engine {

struct SkeletonPose {
  struct Bone {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  };
  struct Slot {
    Color color{};
    const std::string* attachment = nullptr;  // into the data; null: nothing shown
  };
  std::vector<Bone> bones;
  std::vector<Slot> slots;

  void ToSetup(const SkeletonDefinition& data);
  // Applies a clip at `time` (looped into its duration, or held at its end) over this pose.
  void Apply(const SkeletonDefinition& data, const SkeletonClip& clip, float time, bool loop);
  // this = from + (to - from) * alpha; attachments switch to `to`'s once alpha is above 0.
  void Blend(const SkeletonPose& from, const SkeletonPose& to, float alpha);
  // Each bone's placement in the skeleton's space (parents before children).
  void WorldMatrices(const SkeletonDefinition& data, std::vector<Affine2D>& out) const;
};

}  // namespace engine
