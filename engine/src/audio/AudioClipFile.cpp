/*
 * Reads the format and the samples of a sound file, as Ogg Vorbis or else as WAV. The content
 * decides, not the file's extension: the Vorbis decoder tries first, and SDL gets what it refuses.
 * Samples come out as interleaved floats at the file's own rate and channel count. Failures are
 * reported as an empty optional.
 */
#include "engine/AudioClipFile.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

// The library holds the decoder; only its declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

using Vorbis = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

Vorbis OpenVorbis(const std::filesystem::path& file) {
  int error = 0;
  return Vorbis(stb_vorbis_open_filename(file.c_str(), &error, nullptr), &stb_vorbis_close);
}

// The stream length counts samples per channel, which is the number of frames.
AudioClipFormat VorbisFormat(stb_vorbis* v) {
  stb_vorbis_info info = stb_vorbis_get_info(v);
  return {static_cast<int>(info.sample_rate), info.channels, stb_vorbis_stream_length_in_samples(v)};
}

// A WAV file in its own sample format, freed with SDL_FreeWAV.
struct Wav {
  SDL_AudioSpec audio{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  // A failed load leaves data null, which is what the callers test.
  explicit Wav(const std::filesystem::path& file) { SDL_LoadWAV(file.c_str(), &audio, &data, &bytes); }
  ~Wav() { SDL_FreeWAV(data); }
  Wav(const Wav&) = delete;
  Wav& operator=(const Wav&) = delete;
  AudioClipFormat Format() const {
    // 16-bit stereo has 2 * (16 / 8) = 4 bytes a frame, so 4000 bytes are 1000 frames.
    const std::size_t frame = static_cast<std::size_t>(audio.channels) * (SDL_AUDIO_BITSIZE(audio.format) / 8);
    return {audio.freq, audio.channels, frame ? bytes / frame : 0};
  }
};

std::optional<AudioClipSamples> DecodeWav(const std::filesystem::path& file) {
  Wav wav(file);
  if (!wav.data) return std::nullopt;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.audio.format, wav.audio.channels, wav.audio.freq, AUDIO_F32SYS, wav.audio.channels,
                        wav.audio.freq) < 0)
    return std::nullopt;
  // SDL converts in place, and the data may grow on the way; len_mult gives the room that takes.
  std::vector<Uint8> buffer(static_cast<std::size_t>(wav.bytes) * static_cast<std::size_t>(cvt.len_mult));
  SDL_memcpy(buffer.data(), wav.data, wav.bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(wav.bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return std::nullopt;
  AudioClipSamples clip{wav.Format(), {}};
  const auto* floats = reinterpret_cast<const float*>(buffer.data());
  // len_cvt is filled in by a conversion, so a file already in float format uses its plain length.
  clip.samples.assign(floats, floats + static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(float));
  return clip;
}

}  // namespace

std::optional<AudioClipFormat> ReadAudioClipFormat(const std::filesystem::path& file) {
  if (Vorbis v = OpenVorbis(file)) return VorbisFormat(v.get());
  Wav wav(file);
  if (!wav.data) return std::nullopt;
  return wav.Format();
}

std::optional<AudioClipSamples> DecodeAudioClip(const std::filesystem::path& file) {
  Vorbis v = OpenVorbis(file);
  if (!v) return DecodeWav(file);
  AudioClipSamples clip{VorbisFormat(v.get()), {}};
  const int channels = clip.format.channels;
  clip.samples.resize(clip.format.frames * static_cast<std::size_t>(channels));
  std::size_t done = 0;
  while (done < clip.samples.size()) {
    // Room is counted in floats, not frames: 65536 floats are 32768 stereo frames.
    const int room = static_cast<int>(std::min<std::size_t>(clip.samples.size() - done, 1 << 16));
    const int frames = stb_vorbis_get_samples_float_interleaved(v.get(), channels, clip.samples.data() + done, room);
    // No frames means the stream ended or failed; without this exit a truncated file would loop
    // forever.
    if (frames <= 0) break;
    done += static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  }
  if (done < clip.samples.size()) return std::nullopt;  // shorter than its own header said
  return clip;
}

}  // namespace engine
