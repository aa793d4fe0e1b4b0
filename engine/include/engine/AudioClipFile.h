#pragma once
// Reading sound files: Ogg Vorbis (the game's clips) and WAV. The toolkit needs a clip's
// length before it plays it; checks over the shipped clips need the samples themselves.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct AudioClipFormat {
  int rate = 0;
  int channels = 0;
  std::size_t frames = 0;  // samples per channel
  double seconds() const { return rate > 0 ? static_cast<double>(frames) / rate : 0.0; }
};

struct AudioClipSamples {
  AudioClipFormat format;
  std::vector<float> samples;  // interleaved by channel, full scale at +-1
};

/// The clip's rate, channels and length, read without decoding it; nothing when the file
/// is neither Ogg Vorbis nor WAV or cannot be read.
std::optional<AudioClipFormat> ReadAudioClipFormat(const std::filesystem::path& file);
/// The whole clip decoded to floats; nothing when it cannot be read.
std::optional<AudioClipSamples> DecodeAudioClip(const std::filesystem::path& file);

}  // namespace engine
