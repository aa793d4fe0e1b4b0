/*
 * Turns a clip's keys into bone and slot values and then into matrices. ToSetup sizes the buffers
 * and writes the definition's rest values; Apply then overwrites just the channels the clip has
 * keys for, and Blend mixes two such poses. These two index without resizing, so ToSetup has to
 * run first, with the same definition. Slot attachments are pointers to strings inside the
 * definition or the clip, which must outlive the pose.
 */
#include "SkeletonPose.h"

#include <cmath>

namespace engine {
namespace {

// The value of keyed channels at `t`: held before the first and after the last key.
void Sample(const std::vector<SkeletonKey>& keys, float t, int width, float* out) {
  // Needs at least one key. Past the first key, when two share a time, the later one wins from
  // that time on.
  const SkeletonKey* prev = &keys.front();
  if (t <= prev->time || keys.size() == 1) {
    for (int i = 0; i < width; ++i) out[i] = prev->values[i];
    return;
  }
  for (std::size_t k = 1; k < keys.size(); ++k) {
    const SkeletonKey& next = keys[k];
    if (t < next.time) {
      // The curve of the earlier key shapes the stretch up to the next. Keys at 0 and 2 with t =
      // 0.5 give u = 0.25; Stepped turns that into 0 and Smooth into 0.15625.
      float span = next.time - prev->time;
      float u = span > 0 ? (t - prev->time) / span : 1;
      if (prev->curve == SkeletonCurve::Stepped) u = 0;
      else if (prev->curve == SkeletonCurve::Smooth) u = u * u * (3 - 2 * u);
      for (int i = 0; i < width; ++i) out[i] = prev->values[i] + (next.values[i] - prev->values[i]) * u;
      return;
    }
    prev = &next;
  }
  for (int i = 0; i < width; ++i) out[i] = prev->values[i];
}

// A looped clip wraps to 0 exactly at its end: with duration 2, time 5 gives 1 and time 4 gives 0.
// Without looping both give 2.
float ClipTime(const SkeletonClip& clip, float time, bool loop) {
  // Handled ahead of fmod, which has no usable result for a zero duration.
  if (time <= 0 || clip.duration <= 0) return time > 0 && !loop ? clip.duration : 0;
  if (!loop) return std::min(time, clip.duration);
  return std::fmod(time, clip.duration);
}

}  // namespace

void SkeletonPose::ToSetup(const SkeletonDefinition& data) {
  bones.resize(data.bones().size());
  slots.resize(data.slots().size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const SkeletonBone& b = data.bones()[i];
    bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const SkeletonSlot& s = data.slots()[i];
    slots[i] = {s.color, s.attachment.empty() ? nullptr : &s.attachment};
  }
}

void SkeletonPose::Apply(const SkeletonDefinition& data, const SkeletonClip& clip, float time, bool loop) {
  float t = ClipTime(clip, time, loop);
  float v[4];
  // Keys are relative to the setup pose: offsets for translation and rotation, factors for scale.
  // Starting from setup and not from the current value keeps repeated calls from adding up.
  for (const auto& tl : clip.bones) {
    const SkeletonBone& setup = data.bones()[static_cast<std::size_t>(tl.bone)];
    Bone& bone = bones[static_cast<std::size_t>(tl.bone)];
    switch (tl.property) {
      case SkeletonBoneTimeline::Property::Translate:
        Sample(tl.keys, t, 2, v);
        bone.x = setup.x + v[0];
        bone.y = setup.y + v[1];
        break;
      case SkeletonBoneTimeline::Property::Rotate:
        Sample(tl.keys, t, 1, v);
        bone.rotation = setup.rotation + v[0];
        break;
      case SkeletonBoneTimeline::Property::Scale:
        Sample(tl.keys, t, 2, v);
        bone.scaleX = setup.scaleX * v[0];
        bone.scaleY = setup.scaleY * v[1];
        break;
    }
  }
  for (const auto& tl : clip.slots) {
    Slot& slot = slots[static_cast<std::size_t>(tl.slot)];
    // Before the first attachment key the slot keeps what it already showed. After that the last
    // key at or before t counts, and an empty name hides the slot.
    if (!tl.attachments.empty() && t >= tl.attachments.front().time) {
      const SkeletonSlotTimeline::AttachmentKey* shown = &tl.attachments.front();
      for (const auto& k : tl.attachments)
        if (k.time <= t) shown = &k;
      slot.attachment = shown->name.empty() ? nullptr : &shown->name;
    }
    if (!tl.colors.empty()) {
      // Colours replace the slot's colour outright; the setup colour plays no part.
      Sample(tl.colors, t, 4, v);
      slot.color = {v[0], v[1], v[2], v[3]};
    }
  }
}

// All three poses must have the same sizes. Each value is computed before it is stored, so this
// pose may also be `from` or `to`.
void SkeletonPose::Blend(const SkeletonPose& from, const SkeletonPose& to, float alpha) {
  auto mix = [alpha](float a, float b) { return a + (b - a) * alpha; };
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Bone &a = from.bones[i], &b = to.bones[i];
    bones[i] = {mix(a.x, b.x), mix(a.y, b.y), mix(a.rotation, b.rotation), mix(a.scaleX, b.scaleX),
                mix(a.scaleY, b.scaleY)};
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Slot &a = from.slots[i], &b = to.slots[i];
    slots[i].color = {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                      mix(a.color.a, b.color.a)};
    slots[i].attachment = alpha > 0 ? b.attachment : a.attachment;
  }
}

void SkeletonPose::WorldMatrices(const SkeletonDefinition& data, std::vector<Affine2D>& out) const {
  out.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Bone& b = bones[i];
    Affine2D local = Affine2D::Placement({b.x, b.y, 0}, b.rotation, {b.scaleX, b.scaleY, 1});
    int parent = data.bones()[i].parent;
    // Relies on a parent's index being lower than its child's: out[parent] must already hold this
    // call's matrix. A negative parent marks a root.
    out[i] = parent >= 0 ? out[static_cast<std::size_t>(parent)] * local : local;
  }
}

}  // namespace engine
