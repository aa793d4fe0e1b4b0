#pragma once
// Skeleton data: bones, slots in draw order, skins of sprite attachments and clips of
// keyframes, read from our own JSON (docs/engine.md, "Skeletons"; files end in ".skel"
// and live beside their pictures). Read once per asset and shared by every skeleton that
// shows it; it never changes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/assets/Texture2D.h"

namespace engine {

struct SkeletonBone {
  std::string name;
  int parent = -1;                                           // index of a bone before it; -1 for a root
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // setup pose, parent space
};

struct SkeletonSlot {
  std::string name;
  int bone = 0;
  std::string attachment;  // shown in the setup pose; "" for none
  Color color{};
};

// A picture placed in its bone's space: centred on (x, y) at its pivot, turned and scaled.
struct SkeletonAttachment {
  std::string name;
  std::string imagePath;
  Handle<Sprite> sprite;  // null when no open bundle held the picture
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float width = 0, height = 0;  // units; the picture's own size unless given
  Vector2 pivot{0.5f, 0.5f};
  Color color{};
};

struct SkeletonSkin {
  std::string name;
  // Per slot: the attachments this skin has for it, by name.
  std::vector<std::vector<SkeletonAttachment>> slots;
  const SkeletonAttachment* Find(int slot, const std::string& name) const;
};

enum class SkeletonCurve { Linear, Stepped, Smooth };

struct SkeletonKey {
  float time = 0;
  float values[4]{};
  SkeletonCurve curve = SkeletonCurve::Linear;  // from this key to the next
};

struct SkeletonBoneTimeline {
  enum class Property { Translate, Rotate, Scale } property = Property::Translate;
  int bone = 0;
  std::vector<SkeletonKey> keys;  // translate: x, y added to the setup; rotate: degrees
                                  // added; scale: factors on the setup scale
};

struct SkeletonSlotTimeline {
  int slot = 0;
  struct AttachmentKey {
    float time = 0;
    std::string name;  // "" hides the slot
  };
  std::vector<AttachmentKey> attachments;
  std::vector<SkeletonKey> colors;  // r, g, b, a
};

struct SkeletonClip {
  std::string name;
  float duration = 0;
  std::vector<SkeletonBoneTimeline> bones;
  std::vector<SkeletonSlotTimeline> slots;
};

class SkeletonDefinition {
 public:
  // Finds the picture of an attachment by project path (null: missing).
  using SpriteLookup = std::function<Sprite*(const std::string& path)>;

  // Reads skeleton JSON; `source` names the file in errors. Throws AssetError.
  static std::shared_ptr<const SkeletonDefinition> Parse(const std::string& text, const std::string& source,
                                                         const SpriteLookup& lookup);

  const std::string& source() const { return source_; }
  const std::vector<SkeletonBone>& bones() const { return bones_; }
  const std::vector<SkeletonSlot>& slots() const { return slots_; }
  const std::vector<SkeletonSkin>& skins() const { return skins_; }
  const std::vector<SkeletonClip>& clips() const { return clips_; }
  // Seconds over which a new clip blends in from the one it replaces.
  float mix() const { return mix_; }

  int FindBone(const std::string& name) const;
  const SkeletonSkin* FindSkin(const std::string& name) const;
  const SkeletonSkin* defaultSkin() const { return FindSkin("default"); }
  const SkeletonClip* FindClip(const std::string& name) const;

 private:
  std::string source_;
  std::vector<SkeletonBone> bones_;
  std::vector<SkeletonSlot> slots_;
  std::vector<SkeletonSkin> skins_;
  std::vector<SkeletonClip> clips_;
  float mix_ = 0;
};

}  // namespace engine
