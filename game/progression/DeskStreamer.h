#pragma once
// The streamer at the main screen's desk: the cat and her clothes played in step, the zone
// near her mouth and the mouth itself that desk foods meet, the live effects around her
// (calm while she sits, busy while she drinks or eats) and what her clips do as they start,
// end and complete: a meow or a shiver, and back to idle with her mouth open again. A part
// of MainPanel: it works on the panel's skeletons, colliders and effects.
#include <string>

#include "config/GameTableManager.h"
#include "engine/anim/Skeleton.h"
#include "game/progression/StreamerRole.h"

class MainPanel;

class DeskStreamer {
 public:
  explicit DeskStreamer(MainPanel& panel) : panel(panel) {}

  // The panel's skeletons, once its layout is ready.
  void Bind();
  // Both skeletons start afresh in the skins they are set to; her clips are listened to again.
  void Restart();
  void Play(const std::string& clip, bool loop);
  // Plays `clip` once the current one ends.
  void Queue(const std::string& clip, bool loop);
  // Off, no desk food reaches her mouth.
  void SetColliders(bool on);
  void PlayEffect(bool drinking);
  void StopEffects();

  // The clip a desk item asks for; an eating clip still playing is cut short. The calm
  // effect plays only while `live` (the live header is up).
  void PlayAsked(const std::string& clip, bool loop, bool live);
  // The two eating clips of `row`, with its sound; her mouth closes for a moment.
  void Eat(const FoodrestaurantExcelItem& row);
  // Plays an eating clip.
  bool IsEating() const { return isEating; }

 private:
  void BackToIdle();
  void OnClipStart(const engine::SkeletonTrackEntry& entry);
  void OnClipEnd(const engine::SkeletonTrackEntry& entry);
  void OnClipComplete(const engine::SkeletonTrackEntry& entry);

  MainPanel& panel;
  StreamerRole role;
  bool isEating = false;
};
