// The sound-device output through SDL2_mixer. Pitch and position are not applied (the
// mixer has neither); start times are served by playing from an offset into the clip.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/AudioOutput.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Gives each started sound a voice number of its own and maps it to a mixer channel. Channels are
// reused, so every operation first checks that the voice still owns its channel; a late call for
// an ended sound then does nothing to the one that followed.
class DeviceAudioOutput : public AudioOutput {
 public:
  static constexpr int kChannels = 32;

  static std::unique_ptr<AudioOutput> Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); sounds are recorded only");
      return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      Log::Warning(std::string("audio: the sound device cannot be opened (") + Mix_GetError() +
                   "); sounds are recorded only");
      // Undoes the SDL_InitSubSystem above, since no object exists whose destructor would do it.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Log::Info(std::string("audio: playing through ") + SDL_GetCurrentAudioDriver());
    return std::unique_ptr<AudioOutput>(new DeviceAudioOutput());
  }

  ~DeviceAudioOutput() override {
    // Playback has to stop before the samples are freed, and the chunks must be freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [voice, v] : voices_)
      if (v.view) Mix_FreeChunk(v.view);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::string Name() const override { return "device"; }

  int Start(const AudioVoiceRequest& r) override {
    Mix_Chunk* chunk = Load(r.clip);
    // 0 is the answer for no voice; real numbers start at 1.
    if (!chunk) return 0;
    Voice v;
    Mix_Chunk* play = chunk;
    if (r.startTime > 0) {
      int freq = 0, channels = 0;
      Uint16 format = 0;
      Mix_QuerySpec(&freq, &format, &channels);
      Uint32 frame = static_cast<Uint32>(channels * (SDL_AUDIO_BITSIZE(format) / 8));
      // The loaded clip is in the device's format, so that sets the byte offset. At 44100 Hz in
      // 16-bit stereo a frame is 4 bytes, and 1.5 seconds is 66150 * 4 = 264600. Counting whole
      // frames keeps the channels aligned.
      Uint32 offset = static_cast<Uint32>(r.startTime * static_cast<float>(freq)) * frame;
      // A start at or past the end leaves nothing to play.
      if (offset >= chunk->alen) return 0;
      // A view into the loaded clip; freeing it leaves the clip's samples alone.
      v.view = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
      play = v.view;
    }
    // The first -1 picks any free channel; with all of them busy the call fails.
    v.channel = Mix_PlayChannel(-1, play, r.loop ? -1 : 0);
    if (v.channel < 0) {
      if (v.view) Mix_FreeChunk(v.view);
      return 0;
    }
    int voice = nextVoice_++;
    // Overwrites the channel's former owner, whose voice number thereby loses its hold on it.
    owner_[v.channel] = voice;
    voices_[voice] = v;
    SetVolume(voice, r.volume);
    return voice;
  }

  void SetVolume(int voice, float volume) override {
    // The 0.5 rounds to the nearest step: half volume is 0.5 * 128 + 0.5, cut to 64.
    if (int ch = Channel(voice); ch >= 0) Mix_Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
  }
  void Pause(int voice) override {
    if (int ch = Channel(voice); ch >= 0) Mix_Pause(ch);
  }
  void Resume(int voice) override {
    if (int ch = Channel(voice); ch >= 0) Mix_Resume(ch);
  }
  void Stop(int voice) override {
    if (int ch = Channel(voice); ch >= 0) {
      Mix_HaltChannel(ch);
      owner_.erase(ch);
    }
    // The view is freed even when the channel has passed to another voice, and after the halt when
    // it has not.
    if (auto it = voices_.find(voice); it != voices_.end()) {
      if (it->second.view) Mix_FreeChunk(it->second.view);
      voices_.erase(it);
    }
  }

 private:
  struct Voice {
    int channel = -1;
    Mix_Chunk* view = nullptr;
  };
  DeviceAudioOutput() = default;

  // The voice's channel while the voice still owns it (channels are reused once free).
  int Channel(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    auto owner = owner_.find(it->second.channel);
    return owner != owner_.end() && owner->second == voice ? it->second.channel : -1;
  }
  Mix_Chunk* Load(const std::filesystem::path& clip) {
    auto it = chunks_.find(clip.string());
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.c_str());
    if (!chunk) {
      // A failure is not kept, so a later start tries the file again.
      Log::Warning("audio: clip " + clip.string() + " cannot be loaded: " + Mix_GetError());
      return nullptr;
    }
    chunks_[clip.string()] = chunk;
    return chunk;
  }

  std::map<std::string, Mix_Chunk*> chunks_;
  // An ended sound's entry, with its view, stays until Stop or the destructor.
  std::map<int, Voice> voices_;
  std::map<int, int> owner_;  // channel -> voice
  int nextVoice_ = 1;
};

}  // namespace

std::unique_ptr<AudioOutput> CreateDeviceAudioOutput() { return DeviceAudioOutput::Open(); }

}  // namespace engine
