/*
 * Keeps a log of audio calls: Start, SetVolume, Pause, Resume and Stop turn into AudioEvents that
 * Find can search later. voices_ holds the current state of the voices not yet stopped, and Next
 * copies it into a new event, so that even a Stop event carries the audio id and volume. events_
 * is a bounded history.
 */
#include "engine/AudioOutput.h"
#include "engine/Engine.h"

namespace engine {

AudioEvent RecordingAudioOutput::Next(AudioEvent::Kind kind, int voice) const {
  AudioEvent e{};
  if (auto it = voices_.find(voice); it != voices_.end()) e = it->second;
  e.kind = kind;
  e.time = Engine::Current() ? Engine::Current()->realtimeSinceStartup() : 0.0;
  e.voice = voice;
  return e;
}

void RecordingAudioOutput::Push(AudioEvent event) {
  // Half at a time, so trimming costs nothing per event on average.
  if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
  events_.push_back(std::move(event));
}

int RecordingAudioOutput::Start(const AudioVoiceRequest& r) {
  int voice = nextVoice_++;
  AudioEvent e = Next(AudioEvent::Kind::Start, voice);
  e.audioId = r.audioId;
  e.category = r.category;
  e.clip = r.clip.filename().string();
  e.volume = r.volume;
  e.pitch = r.pitch;
  e.loop = r.loop;
  e.startTime = r.startTime;
  e.position = r.position;
  // Stored before Push moves e away; later events for this voice start from this copy.
  voices_[voice] = e;
  Push(std::move(e));
  return voice;
}

void RecordingAudioOutput::SetVolume(int voice, float volume) {
  AudioEvent e = Next(AudioEvent::Kind::Volume, voice);
  e.volume = volume;
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
  Push(std::move(e));
}

void RecordingAudioOutput::Pause(int voice) { Push(Next(AudioEvent::Kind::Pause, voice)); }
void RecordingAudioOutput::Resume(int voice) { Push(Next(AudioEvent::Kind::Resume, voice)); }

void RecordingAudioOutput::Stop(int voice) {
  // The event is built before the erase, while Next can still find the voice's id and volume.
  Push(Next(AudioEvent::Kind::Stop, voice));
  voices_.erase(voice);
}

std::vector<AudioEvent> RecordingAudioOutput::Find(AudioEvent::Kind kind, const std::string& audioId) const {
  std::vector<AudioEvent> out;
  for (const auto& e : events_)
    if (e.kind == kind && (audioId.empty() || e.audioId == audioId)) out.push_back(e);
  return out;
}

float RecordingAudioOutput::VolumeOf(int voice) const {
  if (auto it = voices_.find(voice); it != voices_.end()) return it->second.volume;
  // A stopped voice is gone from voices_, so its newest event supplies the volume; 0 is also the
  // answer when no event for it remains.
  for (auto it = events_.rbegin(); it != events_.rend(); ++it)
    if (it->voice == voice) return it->volume;
  return 0;
}

}  // namespace engine
