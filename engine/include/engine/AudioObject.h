#pragma once
// One playing sound: a component on a pooled object of the audio controller, placed under
// the object it follows or at a position. Keep it as Handle<AudioObject>: the component is
// destroyed when the sound ends, so the handle then reads null.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class AudioController;
struct AudioItem;

class AudioObject : public Component {
 public:
  const std::string& audioID() const { return audioId_; }
  const std::string& category() const { return category_; }
  bool IsPlaying() const { return state_ == State::Waiting || state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }
  // Seconds into the clip, and the clip's length.
  float audioTime() const { return time_; }
  float clipLength() const { return length_; }
  float pitch() const { return pitch_; }
  // The volume asked for this sound (item volume times the call's), before category,
  // global volume and fades.
  float volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = volume; }

  // With a fade, the sound fades out first; Stop answers whether it was playing.
  bool Stop(float fadeOut = 0);
  void Pause(float fadeOut = 0);
  void Unpause(float fadeIn = 0);

 private:
  friend class AudioController;
  enum class State { Waiting, Playing, Paused, Finished };
  enum class AfterFade { Nothing, Pause, Stop };

  void FadeTo(float target, float seconds, AfterFade then);

  std::string audioId_, category_;
  State state_ = State::Waiting;
  State resumeTo_ = State::Playing;
  Handle<AudioObject> after_;  // wait for this one to end first
  bool waitingForAfter_ = false;
  float delay_ = 0;
  float time_ = 0, length_ = 0, pitch_ = 1, volume_ = 1, startTime_ = 0;
  bool loop_ = false, music_ = false, playlist_ = false;
  float fade_ = 1, fadeTarget_ = 1, fadeRate_ = 0;
  AfterFade afterFade_ = AfterFade::Nothing;
  int voice_ = 0;
  float sentVolume_ = -1;
};

// Marks the object that hears the sounds (the camera's).
class AudioListener : public Component {};

}  // namespace engine
