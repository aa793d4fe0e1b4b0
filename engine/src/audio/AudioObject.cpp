/*
 * Changes a sound's state on request: fading, stopping, pausing and resuming. Fades are only set
 * up here; the controller's Step moves them and carries out what is to follow.
 */
#include "engine/AudioObject.h"

#include <cmath>

#include "engine/AudioController.h"

namespace engine {

void AudioObject::FadeTo(float target, float seconds, AfterFade then) {
  if (seconds <= 0 || std::fabs(target - fade_) < 1e-6f) {
    fade_ = target;
    fadeRate_ = 0;
    afterFade_ = then;
    return;
  }
  fadeTarget_ = target;
  // From 1 to 0.25 in 1.5 seconds the rate is 0.5 a second.
  fadeRate_ = std::fabs(target - fade_) / seconds;
  afterFade_ = then;
}

bool AudioObject::Stop(float fadeOut) {
  if (state_ == State::Finished || IsDestroyed()) return false;
  auto& controller = AudioController::Instance();
  // Step moves fades only while a sound plays, so a waiting or paused one is finished at once.
  if (fadeOut <= 0 || state_ != State::Playing) {
    controller.Finish(*this);
  } else {
    FadeTo(0, fadeOut, AfterFade::Stop);
  }
  return true;
}

void AudioObject::Pause(float fadeOut) {
  if (state_ == State::Playing && fadeOut > 0) {
    FadeTo(0, fadeOut, AfterFade::Pause);
    return;
  }
  if (state_ != State::Playing && state_ != State::Waiting) return;
  // A sound paused while waiting must go back to waiting, not to playing.
  resumeTo_ = state_;
  state_ = State::Paused;
  if (voice_) AudioController::Instance().output().Pause(voice_);
}

void AudioObject::Unpause(float fadeIn) {
  if (state_ != State::Paused) return;
  state_ = resumeTo_;
  fade_ = fadeIn > 0 ? 0.0f : 1.0f;
  fadeRate_ = 0;
  afterFade_ = AfterFade::Nothing;
  auto& controller = AudioController::Instance();
  if (voice_) {
    // Volume goes first, so the voice does not resume at its old loudness.
    controller.SendVolume(*this);
    controller.output().Resume(voice_);
  }
  if (fadeIn > 0) FadeTo(1, fadeIn, AfterFade::Nothing);
}

}  // namespace engine
