/*
 * Plays skeletal clips on numbered tracks and turns the result into sprites to draw and hit-test.
 * SetAnimation and AddAnimation start or queue clips, Advance moves track times and fires events,
 * and Pose rebuilds the pose and caches bone matrices in world_, which drawing, hit tests and
 * BoneMatrix read. Tracks and skin_ hold raw pointers into data_, so Reset drops them when the
 * data changes. Listeners run in the middle of these calls and may change tracks or destroy the
 * skeleton, so code that continues after an event looks its track up again and checks IsDestroyed.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "../ui/GraphicFields.h"
#include "SkeletonDataField.h"
#include "SkeletonPose.h"
#include "SkeletonSystem.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/ui/Camera.h"

namespace engine {

// One play of a clip. time is negative while a delay runs down, completions counts the complete
// events already fired, and serial tells this play from a later one of the same clip. An end event
// is sent only for a play whose started flag was set.
struct Skeleton::Entry {
  const SkeletonClip* clip = nullptr;
  bool loop = false;
  float time = 0;
  int completions = 0;
  std::uint64_t serial = 0;
  bool started = false;
};

// delay counts from the end of the cycle that is running when this entry reaches the front of the
// queue.
struct Skeleton::Queued {
  const SkeletonClip* clip = nullptr;
  bool loop = false;
  float delay = 0;
};

// ClearTrack marks a track inactive instead of removing it, so the other tracks keep their
// indexes. from has a meaning only while mixing is set.
struct Skeleton::Track {
  bool active = false;
  Entry current;
  std::vector<Queued> queue;
  float startAt = 0;  // current's time at which queue.front() begins
  bool mixing = false;
  Entry from;  // the clip blending out
  float mixElapsed = 0, mixDuration = 0;
};

namespace {

// The time at which the entry's current play (or cycle) ends.
float CycleEnd(const SkeletonClip& clip, bool loop, float time) {
  float d = clip.duration;
  // A clip without length ends at the current time, or at 0 if its delay is still running.
  if (d <= 0) return std::max(time, 0.0f);
  if (!loop) return d;
  // A 2 second loop at time 3 ends its cycle at (1 + 1) * 2 = 4. At exactly 2 the answer is also
  // 4, the next boundary.
  return (std::floor(std::max(time, 0.0f) / d) + 1) * d;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

Skeleton::Skeleton()
    : pose_(std::make_unique<SkeletonPose>()),
      scratchFrom_(std::make_unique<SkeletonPose>()),
      scratchTo_(std::make_unique<SkeletonPose>()) {
  raycastTarget = false;
}

// Defined here because the unique_ptr members need the complete SkeletonPose type to delete it.
Skeleton::~Skeleton() = default;

void Skeleton::OnEnable() {
  // The first set-up keeps what listeners were attached while it was waiting to be enabled.
  if (!initialized_) Reset(false);
  SkeletonSystem::Get().Add(this);
}

void Skeleton::SetSkeletonData(std::shared_ptr<const SkeletonDefinition> data) {
  // Until Initialize runs, the tracks and skin_ still point into the previous definition, so
  // nothing may read them between these two lines.
  data_ = std::move(data);
  Initialize();
}

void Skeleton::ReportUnknown(const char* what, const std::string& name) const {
  std::string source = data_ ? data_->source() : std::string("(no skeleton data)");
  if (SkeletonSystem::Get().FirstUnknown(source, what, name))
    Log::Warning(source + ": " + gameObject()->name() + ": no " + what + " \"" + name + "\"");
}

void Skeleton::Initialize() { Reset(true); }

// Without data the pose and world_ are emptied, which makes CollectDrawItems and the hit test
// return early. With data, the setup pose is in place before the starting animation fires its
// start event.
void Skeleton::Reset(bool clearListeners) {
  initialized_ = true;
  tracks_.clear();
  if (clearListeners) {
    onAnimationStart.RemoveAllListeners();
    onAnimationEnd.RemoveAllListeners();
    onAnimationComplete.RemoveAllListeners();
  }
  skin_ = nullptr;
  skinName_.clear();
  if (!data_) {
    pose_->bones.clear();
    pose_->slots.clear();
    world_.clear();
    return;
  }
  if (!initialSkinName.empty()) SetSkin(initialSkinName);
  pose_->ToSetup(*data_);
  *scratchFrom_ = *pose_;
  *scratchTo_ = *pose_;
  if (!startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
  Pose();
}

// A failed lookup keeps the skin in use. A new skin needs no new pose, since AttachmentOf reads
// skin_ whenever a slot is drawn or hit-tested.
bool Skeleton::SetSkin(const std::string& name) {
  const SkeletonSkin* skin = data_ ? data_->FindSkin(name) : nullptr;
  if (!skin) {
    ReportUnknown("skin", name);
    return false;
  }
  skin_ = skin;
  skinName_ = name;
  return true;
}

bool Skeleton::HasAnimation(const std::string& name) const { return data_ && data_->FindClip(name); }

// Callers pass a copy of the entry, because a listener may replace the clip or resize tracks_
// while the event runs.
void Skeleton::Fire(UIEvent<SkeletonTrackEntry>& event, int track, const Entry& entry) {
  if (event.GetListenerCount() == 0 || !entry.clip) return;
  event.Invoke(SkeletonTrackEntry{track, entry.clip->name, entry.loop});
}

// Makes clip the current play, then fires the end event of the old play and the start event of the
// new one. data_ must be set and index must not be negative. time is a negative delay, or what was
// left over from the clip before.
void Skeleton::Begin(int index, const SkeletonClip& clip, bool loop, float time) {
  if (static_cast<int>(tracks_.size()) <= index) tracks_.resize(static_cast<std::size_t>(index) + 1);
  Track& t = tracks_[static_cast<std::size_t>(index)];
  Entry old = t.current;
  bool hadOld = t.active;
  // A mix of 0 switches clips at once. Replacing a clip in mid-blend drops the one it was blending
  // from.
  t.mixing = hadOld && data_->mix() > 0;
  if (t.mixing) {
    t.from = old;
    t.mixElapsed = 0;
    t.mixDuration = data_->mix();
  }
  t.current = Entry{&clip, loop, time, 0, ++serial_, false};
  t.active = true;
  std::uint64_t mine = t.current.serial;
  if (hadOld && old.started) {
    Fire(onAnimationEnd, index, old);
    if (IsDestroyed()) return;
  }
  // The end listener may have resized tracks_, so t can no longer be used. If it also put another
  // clip on this track, the serial differs, and that inner call has already handled its own start
  // event.
  Track& now = tracks_[static_cast<std::size_t>(index)];
  if (now.active && now.current.serial == mine) {
    now.current.started = true;
    Entry started = now.current;
    Fire(onAnimationStart, index, started);
  }
}

// Starting the clip that is already playing begins it again from 0. The queue is dropped only once
// the name is known to be good.
bool Skeleton::SetAnimation(int track, const std::string& name, bool loop) {
  const SkeletonClip* clip = data_ ? data_->FindClip(name) : nullptr;
  if (!clip || track < 0) {
    ReportUnknown("animation", name);
    return false;
  }
  if (static_cast<int>(tracks_.size()) > track) tracks_[static_cast<std::size_t>(track)].queue.clear();
  Begin(track, *clip, loop, 0);
  return true;
}

bool Skeleton::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  const SkeletonClip* clip = data_ ? data_->FindClip(name) : nullptr;
  if (!clip || track < 0) {
    ReportUnknown("animation", name);
    return false;
  }
  delay = std::max(0.0f, delay);
  if (static_cast<int>(tracks_.size()) <= track || !tracks_[static_cast<std::size_t>(track)].active) {
    // On an idle track the clip becomes current at once and waits in negative time: a delay of 0.5
    // starts it at -0.5. Its start event fires now, not when the delay is over.
    Begin(track, *clip, loop, -delay);
    return true;
  }
  Track& t = tracks_[static_cast<std::size_t>(track)];
  // Only the front of the queue has a start time. Later entries get theirs in AdvanceTrack when
  // they move up.
  if (t.queue.empty()) t.startAt = CycleEnd(*t.current.clip, t.current.loop, t.current.time) + delay;
  t.queue.push_back({clip, loop, delay});
  return true;
}

// The track is emptied before the event, so an end listener can start a new clip on it without
// that being undone here. The shown pose stays until the next Pose.
void Skeleton::ClearTrack(int track) {
  if (track < 0 || static_cast<int>(tracks_.size()) <= track) return;
  Track& t = tracks_[static_cast<std::size_t>(track)];
  if (!t.active) return;
  Entry old = t.current;
  t.active = false;
  t.mixing = false;
  t.queue.clear();
  t.current = Entry{};
  if (old.started) Fire(onAnimationEnd, track, old);
}

void Skeleton::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()) && !IsDestroyed(); ++i) ClearTrack(i);
}

SkeletonTrackState Skeleton::GetCurrent(int track) const {
  if (track < 0 || static_cast<int>(tracks_.size()) <= track) return {};
  const Track& t = tracks_[static_cast<std::size_t>(track)];
  if (!t.active) return {};
  // The time is not wrapped: a 2 second loop that has run for 5 seconds reports 5.
  return {t.current.clip->name, t.current.loop, t.current.time, t.current.clip->duration};
}

void Skeleton::Advance(float seconds) {
  if (!data_) return;
  float dt = seconds * timeScale;
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i)
    if (!AdvanceTrack(i, dt)) return;
  Pose();
}

// Returns false only when a listener destroyed the skeleton. The guard count below ends a chain
// that keeps making work for itself, such as a complete listener that restarts a clip of zero
// length.
bool Skeleton::AdvanceTrack(int index, float dt) {
  // Looks the track up on each use, because a listener can make tracks_ reallocate.
  auto track = [&]() -> Track& { return tracks_[static_cast<std::size_t>(index)]; };
  if (!track().active) return true;
  track().current.time += dt;
  if (track().mixing) {
    track().from.time += dt;
    track().mixElapsed += dt;
    if (track().mixElapsed >= track().mixDuration) track().mixing = false;
  }
  // One event at a time: a listener may replace the clip, queue more or destroy us.
  for (int guard = 0; guard < 10000; ++guard) {
    if (IsDestroyed()) return false;
    if (!track().active) return true;
    Entry& e = track().current;
    float d = e.clip->duration;
    int due = 0;
    // How many ends have been reached: a 2 second loop at time 5 has 2, a one-shot has at most 1,
    // and a clip of zero length has 1 even when looping. Nothing is due during a delay.
    if (e.time >= 0) due = d > 0 ? (e.loop ? static_cast<int>(std::floor(e.time / d)) : (e.time >= d ? 1 : 0)) : 1;
    if (e.completions < due) {
      ++e.completions;
      Entry done = e;
      Fire(onAnimationComplete, index, done);
      continue;
    }
    Track& t = track();
    if (!t.queue.empty() && e.time >= t.startAt) {
      // The overshoot goes to the next clip, so no time is lost: time 2.3 with startAt 2 begins it
      // at 0.3.
      float leftover = e.time - t.startAt;
      Queued next = t.queue.front();
      t.queue.erase(t.queue.begin());
      Begin(index, *next.clip, next.loop, leftover);
      if (IsDestroyed()) return false;
      Track& after = track();
      if (!after.queue.empty() && after.active)
        after.startAt =
            CycleEnd(*after.current.clip, after.current.loop, after.current.time) + after.queue.front().delay;
      continue;
    }
    return true;
  }
  return true;
}

void Skeleton::Pose() {
  if (!data_) return;
  // Starting from the setup pose keeps earlier frames from adding up. Tracks are then applied in
  // index order, each on what the lower ones left.
  pose_->ToSetup(*data_);
  for (const Track& t : tracks_) {
    if (!t.active) continue;
    if (t.mixing && t.from.clip && t.mixDuration > 0) {
      *scratchFrom_ = *pose_;
      scratchFrom_->Apply(*data_, *t.from.clip, t.from.time, t.from.loop);
      *scratchTo_ = *pose_;
      scratchTo_->Apply(*data_, *t.current.clip, t.current.time, t.current.loop);
      float alpha = std::clamp(t.mixElapsed / t.mixDuration, 0.0f, 1.0f);
      // Eases in and out: an alpha of 0.25 becomes 0.15625, while 0 and 1 stay as they are.
      pose_->Blend(*scratchFrom_, *scratchTo_, alpha * alpha * (3 - 2 * alpha));
    } else {
      pose_->Apply(*data_, *t.current.clip, t.current.time, t.current.loop);
    }
  }
  pose_->WorldMatrices(*data_, world_);
}

// Null means the slot shows nothing. A name the chosen skin lacks is looked for in the default
// skin. The caller must have checked data_ and the slot index.
const SkeletonAttachment* Skeleton::AttachmentOf(int slot) const {
  const std::string* name = pose_->slots[static_cast<std::size_t>(slot)].attachment;
  if (!name) return nullptr;
  if (skin_)
    if (const SkeletonAttachment* a = skin_->Find(slot, *name)) return a;
  if (const SkeletonSkin* fallback = data_->defaultSkin(); fallback && fallback != skin_)
    return fallback->Find(slot, *name);
  return nullptr;
}

Affine2D Skeleton::BoneMatrix(const std::string& bone) const {
  int i = data_ ? data_->FindBone(bone) : -1;
  // An unknown bone and a skeleton that has not been posed both give a default matrix.
  if (i < 0 || static_cast<std::size_t>(i) >= world_.size()) return {};
  return world_[static_cast<std::size_t>(i)];
}

namespace {

// The unit square of an attachment's picture in its bone's space.
Affine2D AttachmentSquare(const SkeletonAttachment& a) {
  // Sizes the unit square and moves the pivot to the origin before the placement is applied: width
  // 100 with pivot.x 0.5 spans -50 to 50. Rotation and scale therefore turn around the pivot.
  Affine2D size;
  size.a = a.width;
  size.d = a.height;
  size.tx = -a.pivot.x * a.width;
  size.ty = -a.pivot.y * a.height;
  return Affine2D::Placement({a.x, a.y, 0}, a.rotation, {a.scaleX, a.scaleY, 1}) * size;
}

Sprite* SpriteOf(const SkeletonAttachment& a) {
  if (Sprite* s = a.sprite.Get()) return s;
  // Its bundle may have opened after the data was read.
  return dynamic_cast<Sprite*>(AssetBundle::FindAsset(a.imagePath, AssetType::Sprite));
}

}  // namespace

void Skeleton::CollectDrawItems(std::vector<SkeletonDrawItem>& out) const {
  out.clear();
  if (!data_ || world_.size() != data_->bones().size()) return;
  // Slot order in the data becomes the order of the items in out.
  for (int slot = 0; slot < static_cast<int>(data_->slots().size()); ++slot) {
    const SkeletonAttachment* a = AttachmentOf(slot);
    if (!a) continue;
    Sprite* sprite = SpriteOf(*a);
    if (!sprite) continue;
    const SkeletonSlot& s = data_->slots()[static_cast<std::size_t>(slot)];
    Color c = Multiply(Multiply(color, pose_->slots[static_cast<std::size_t>(slot)].color), a->color);
    out.push_back({sprite, world_[static_cast<std::size_t>(s.bone)] * AttachmentSquare(*a), c});
  }
}

bool Skeleton::IsRaycastLocationValid(Vector2 screen) const {
  if (!data_ || world_.size() != data_->bones().size()) return false;
  Vector3 world = Camera::main().ScreenToWorldPoint(screen);
  // Despite its name, world_ is relative to this object's transform, so the point is brought into
  // that space first.
  Vector3 local = transform()->InverseTransformPoint(world);
  for (int slot = 0; slot < static_cast<int>(data_->slots().size()); ++slot) {
    const SkeletonAttachment* a = AttachmentOf(slot);
    if (!a) continue;
    const SkeletonSlot& s = data_->slots()[static_cast<std::size_t>(slot)];
    Affine2D m = world_[static_cast<std::size_t>(s.bone)] * AttachmentSquare(*a);
    // In the attachment's own space the picture is the square from 0 to 1, so rotated and scaled
    // pictures need no special case. Transparent pixels count as hits.
    Vector3 u = m.Inverse().Apply(local);
    if (u.x >= 0 && u.x <= 1 && u.y >= 0 && u.y <= 1) return true;
  }
  return false;
}

void Skeleton::Register(ComponentRegistry& registry) {
  GraphicFields(registry.Register<Skeleton>("Skeleton"))
      .Field("skeletonData", &Skeleton::data_)
      .Field("initialSkinName", &Skeleton::initialSkinName)
      .Field("startingAnimation", &Skeleton::startingAnimation)
      .Field("startingLoop", &Skeleton::startingLoop)
      .Field("timeScale", &Skeleton::timeScale);
}

}  // namespace engine
