#pragma once
// Where the audio toolkit's sounds go. The toolkit keeps time and volumes itself and tells
// an output only to start, change, pause and stop voices, so both outputs behave alike:
// the recording output keeps a list of what happened lately (the default headless and in
// tests), the device output plays through SDL2_mixer.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct AudioVoiceRequest {
  std::string audioId;
  std::string category;
  std::filesystem::path clip;  // the clip file
  float volume = 1;            // effective: item, call, category, global and fade
  float pitch = 1;
  bool loop = false;
  float startTime = 0;  // seconds into the clip
  Vector3 position;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual std::string Name() const = 0;
  // Answers the voice number (> 0), or 0 when it cannot play.
  virtual int Start(const AudioVoiceRequest& request) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void Stop(int voice) = 0;
};

// One thing that happened to a voice of the recording output.
struct AudioEvent {
  enum class Kind { Start, Volume, Pause, Resume, Stop };
  Kind kind;
  double time;  // the engine's real time
  int voice;
  std::string audioId;
  std::string category;
  std::string clip;
  float volume;
  float pitch;
  bool loop;
  float startTime;
  Vector3 position;
};

// Keeps the newest events only (between kMaxEvents / 2 and kMaxEvents of them), so a game
// left running headless does not keep every sound it ever played.
class RecordingAudioOutput : public AudioOutput {
 public:
  static constexpr std::size_t kMaxEvents = 10000;
  std::string Name() const override { return "recording"; }
  int Start(const AudioVoiceRequest& request) override;
  void SetVolume(int voice, float volume) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void Stop(int voice) override;

  const std::vector<AudioEvent>& events() const { return events_; }
  void Clear() { events_.clear(); }
  // Events of one kind (and one audio id, when given).
  std::vector<AudioEvent> Find(AudioEvent::Kind kind, const std::string& audioId = "") const;
  // The latest volume sent to a voice.
  float VolumeOf(int voice) const;

 private:
  // The next event of a voice, carrying what it was started with.
  AudioEvent Next(AudioEvent::Kind kind, int voice) const;
  void Push(AudioEvent event);
  std::vector<AudioEvent> events_;
  // What each voice not yet stopped was started with (and its latest volume): later events
  // carry it even once its start has left the list.
  std::unordered_map<int, AudioEvent> voices_;
  int nextVoice_ = 1;
};

// The SDL2_mixer output, or nothing (logged) when no sound device can be opened.
std::unique_ptr<AudioOutput> CreateDeviceAudioOutput();

}  // namespace engine
