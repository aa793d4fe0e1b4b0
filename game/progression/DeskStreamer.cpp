/*
 * Drives the streamer's clips on the panel's skeletons, and her mouth colliders and effects along
 * with them. Bind must come first, as it hands the skeletons to the role; Restart then starts them
 * afresh and attaches the clip listeners. PlayAsked and Eat start clips, and the listeners react
 * as these run, bringing her back to idle with the colliders on. isEating links the two sides: Eat
 * sets it, and a completed eating clip or PlayAsked clears it.
 */
#include "game/progression/DeskStreamer.h"

#include "framework/SingleTon.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/Tools.h"
#include "game/progression/CatVoice.h"
#include "game/progression/MainPanel.h"

namespace {
constexpr float kEatColliderPause = 0.5f;
}  // namespace

void DeskStreamer::Bind() {
  role.cat = panel.mao;
  role.clothes = panel.yifu;
}

void DeskStreamer::Restart() {
  role.Reinitialize();
  // The listeners are added after Reinitialize, with the panel as their owner.
  if (auto* cat = role.cat.Get()) {
    cat->onAnimationStart.AddLambda(&panel, [this](const engine::SkeletonTrackEntry& entry) { OnClipStart(entry); });
    cat->onAnimationEnd.AddLambda(&panel, [this](const engine::SkeletonTrackEntry& entry) { OnClipEnd(entry); });
    cat->onAnimationComplete.AddLambda(&panel,
                                       [this](const engine::SkeletonTrackEntry& entry) { OnClipComplete(entry); });
  }
}

void DeskStreamer::Play(const std::string& clip, bool loop) { role.Play(clip, loop); }

void DeskStreamer::Queue(const std::string& clip, bool loop) { role.Queue(clip, loop); }

void DeskStreamer::SetColliders(bool on) {
  for (auto* collider : {panel.roleCollider.Get(), panel.mouseCollider.Get()})
    if (collider) collider->SetEnabled(on);
}

void DeskStreamer::PlayEffect(bool drinking) {
  // The two effects exclude each other: starting one stops the other.
  if (auto* calm = panel.liveEffect1.Get()) drinking ? calm->Stop() : calm->Play();
  if (auto* busy = panel.liveEffect2.Get()) drinking ? busy->Play() : busy->Stop();
}

void DeskStreamer::StopEffects() {
  for (auto* effect : {panel.liveEffect1.Get(), panel.liveEffect2.Get()})
    if (effect) effect->Stop();
}

void DeskStreamer::BackToIdle() {
  Play("idle", true);
  SetColliders(true);
}

void DeskStreamer::OnClipStart(const engine::SkeletonTrackEntry& entry) {
  if (entry.animationName == "eat_happy") CatVoice::Meow();
  if (entry.animationName == "eat_cold") KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::mao_len);
}

void DeskStreamer::OnClipEnd(const engine::SkeletonTrackEntry& entry) {
  auto* collider = panel.roleCollider.Get();
  // A "happy" clip that ends with the collider still off returns her to idle here, so her mouth
  // does not stay closed.
  if (entry.animationName == "happy" && collider && !collider->enabled()) BackToIdle();
}

void DeskStreamer::OnClipComplete(const engine::SkeletonTrackEntry& entry) {
  const std::string& name = entry.animationName;
  const bool eating = name == "eat_happy" || name == "eat_burp" || name == "eat_cold" || name == "eat_hot";
  // Other clips, such as "idle" or "drink", complete without changing anything.
  if (!eating && name != "happy") return;
  if (eating) isEating = false;
  BackToIdle();
}

void DeskStreamer::PlayAsked(const std::string& clip, bool loop, bool live) {
  if (isEating) {
    isEating = false;
    // Starts the skeletons afresh so that no eating clip is left playing or queued behind the
    // asked one.
    Restart();
  }
  Play(clip, loop);
  if (clip == "happy") {
    CatVoice::Meow();
    // Her mouth stays closed through "happy"; the clip's complete or end listener opens it again.
    SetColliders(false);
  }
  // "drink" shows the busy effect even off live; other clips leave the effects as they are unless
  // live.
  if (clip == "drink") {
    PlayEffect(true);
  } else if (live) {
    PlayEffect(false);
  }
}

void DeskStreamer::Eat(const FoodrestaurantExcelItem& row) {
  Restart();
  Play(row.eatAn1, false);
  Queue(row.eatAn2, false);
  SetColliders(false);
  // One shot after half a second, independent of how long the eating clips run.
  KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().RepeatInterval(
      false, 1, kEatColliderPause, {}, engine::Action::Lambda(&panel, [this] { SetColliders(true); }));
  KorvoSDK::AudioManager::Instance().Play(row.eatVideo);
  isEating = true;
  PlayEffect(true);
}
