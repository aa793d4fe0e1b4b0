#pragma once
// A skeletal animation in a UI tree: bones with sprite attachments in slots, skins, a tint
// (the graphic's colour) and clips played on tracks. Skeletons advance on game time in the
// post-update phase, times their timeScale; a disabled or inactive one holds still.
//
//   skeleton->SetAnimation(0, "eat_happy", false);  // replaces: End for the old clip
//   skeleton->AddAnimation(0, "chew", false);       // queued: starts when that one ends
//   skeleton->onAnimationComplete.AddListener(this, &MainPanel::OnAnimComplete);
//
// Start goes out when a clip begins, Complete at the end of a single play and at the end
// of every cycle of a looping one, End when it is replaced, cleared, or followed by a
// queued clip (after its Complete). A replaced clip never sends its Complete. An unknown
// clip or skin name is logged once and leaves the current one playing. Initialize
// re-initialises: the setup pose, the initial skin, the tracks and the listeners cleared
// (attach them again), then the starting animation; the first set-up, when it is first
// enabled, keeps the listeners attached before it. Layouts:
//   {"type": "Skeleton", "skeletonData": {"asset": "Assets/....skel"}, "initialSkinName": "11001",
//    "startingAnimation": "idle", "startingLoop": true, "timeScale": 1, "color": [1, 1, 1, 1]}
#include <memory>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/anim/SkeletonDefinition.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ComponentRegistry;
struct SkeletonPose;

// What the listeners hear.
struct SkeletonTrackEntry {
  int trackIndex = 0;
  std::string animationName;
  bool loop = false;
};

// The clip playing on a track ("" when none).
struct SkeletonTrackState {
  std::string animationName;
  bool loop = false;
  float time = 0;  // seconds since it started
  float duration = 0;
};

// One attachment to draw: the unit square of its picture (0..1, origin at its lower left)
// mapped into the skeleton object's local space, in draw order.
struct SkeletonDrawItem {
  Sprite* sprite = nullptr;  // valid within the call
  Affine2D matrix;
  Color color{};  // tint x slot x attachment
};

class Skeleton : public Graphic {
 public:
  Skeleton();
  ~Skeleton() override;

  std::string initialSkinName;
  std::string startingAnimation;
  bool startingLoop = true;
  float timeScale = 1;

  UIEvent<SkeletonTrackEntry> onAnimationStart;
  UIEvent<SkeletonTrackEntry> onAnimationEnd;
  UIEvent<SkeletonTrackEntry> onAnimationComplete;

  const SkeletonDefinition* skeletonData() const { return data_.get(); }
  // New data re-initialises the skeleton.
  void SetSkeletonData(std::shared_ptr<const SkeletonDefinition> data);

  void Initialize();
  bool SetSkin(const std::string& name);
  const std::string& skinName() const { return skinName_; }

  bool SetAnimation(int track, const std::string& name, bool loop);
  // After the clip on the track (its current cycle when it loops) ends, plus `delay`;
  // at once on an empty track.
  bool AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  void ClearTrack(int track);
  void ClearTracks();
  SkeletonTrackState GetCurrent(int track) const;
  bool HasAnimation(const std::string& name) const;

  // Moves the tracks on by `seconds` of game time and poses the bones (the engine calls
  // it every frame; timeScale applies).
  void Advance(float seconds);

  // A bone's placement in the skeleton object's local space (identity for an unknown bone).
  Affine2D BoneMatrix(const std::string& bone) const;
  void CollectDrawItems(std::vector<SkeletonDrawItem>& out) const;
  // The pointer hits the skeleton where an attachment's picture rectangle lies.
  bool IsRaycastLocationValid(Vector2 screen) const override;

  static void Register(ComponentRegistry& registry);

 protected:
  void OnEnable() override;

 private:
  struct Entry;
  struct Queued;
  struct Track;

  void Fire(UIEvent<SkeletonTrackEntry>& event, int track, const Entry& entry);
  // Moves one track on; false when a listener destroyed the skeleton.
  bool AdvanceTrack(int index, float seconds);
  void Begin(int index, const SkeletonClip& clip, bool loop, float time);
  void Pose();
  void Reset(bool clearListeners);
  const SkeletonAttachment* AttachmentOf(int slot) const;
  void ReportUnknown(const char* what, const std::string& name) const;

  std::shared_ptr<const SkeletonDefinition> data_;
  const SkeletonSkin* skin_ = nullptr;
  std::string skinName_;
  std::vector<Track> tracks_;
  std::unique_ptr<SkeletonPose> pose_, scratchFrom_, scratchTo_;
  std::vector<Affine2D> world_;
  std::uint64_t serial_ = 0;
  bool initialized_ = false;
};

}  // namespace engine
