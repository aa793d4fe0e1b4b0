#pragma once
// What the audio toolkit can play: named items with a clip, grouped in categories that
// carry a volume.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioCategory;

struct AudioItem {
  std::string id;
  std::string clip;  // built-in resource name of the clip ("Audio/Clips/click")
  float volume = 1.0f;
  bool loop = false;
  float randomPitch = 0.0f;           // each play draws a pitch in 1 +- randomPitch
  float maxDistance = 500.0f;         // beyond this the sound is not heard (positional sounds)
  AudioCategory* category = nullptr;  // the owner
};

class AudioCategory {
 public:
  explicit AudioCategory(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  float volume() const { return volume_; }
  void SetVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
  const std::vector<std::unique_ptr<AudioItem>>& items() const { return items_; }

 private:
  friend class AudioController;
  std::string name_;
  float volume_ = 1.0f;
  std::vector<std::unique_ptr<AudioItem>> items_;
};

}  // namespace engine
