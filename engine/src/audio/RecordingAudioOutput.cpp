#include "engine/AudioOutput.h"
#include "engine/Engine.h"

namespace engine {

AudioEvent& RecordingAudioOutput::Add(AudioEvent::Kind kind, int voice) {
  AudioEvent e{};
  e.kind = kind;
  e.time = Engine::Current() ? Engine::Current()->realtimeSinceStartup() : 0.0;
  e.voice = voice;
  // Later events of a voice carry what it was started with.
  for (auto it = events_.rbegin(); it != events_.rend(); ++it)
    if (it->voice == voice) {
      e.audioId = it->audioId;
      e.category = it->category;
      e.clip = it->clip;
      e.volume = it->volume;
      e.pitch = it->pitch;
      e.loop = it->loop;
      e.startTime = it->startTime;
      e.position = it->position;
      break;
    }
  events_.push_back(e);
  return events_.back();
}

int RecordingAudioOutput::Start(const AudioVoiceRequest& r) {
  int voice = nextVoice_++;
  AudioEvent& e = Add(AudioEvent::Kind::Start, voice);
  e.audioId = r.audioId;
  e.category = r.category;
  e.clip = r.clip.filename().string();
  e.volume = r.volume;
  e.pitch = r.pitch;
  e.loop = r.loop;
  e.startTime = r.startTime;
  e.position = r.position;
  return voice;
}

void RecordingAudioOutput::SetVolume(int voice, float volume) { Add(AudioEvent::Kind::Volume, voice).volume = volume; }
void RecordingAudioOutput::Pause(int voice) { Add(AudioEvent::Kind::Pause, voice); }
void RecordingAudioOutput::Resume(int voice) { Add(AudioEvent::Kind::Resume, voice); }
void RecordingAudioOutput::Stop(int voice) { Add(AudioEvent::Kind::Stop, voice); }

std::vector<AudioEvent> RecordingAudioOutput::Find(AudioEvent::Kind kind, const std::string& audioId) const {
  std::vector<AudioEvent> out;
  for (const auto& e : events_)
    if (e.kind == kind && (audioId.empty() || e.audioId == audioId)) out.push_back(e);
  return out;
}

float RecordingAudioOutput::VolumeOf(int voice) const {
  for (auto it = events_.rbegin(); it != events_.rend(); ++it)
    if (it->voice == voice) return it->volume;
  return 0;
}

}  // namespace engine
