#pragma once
// The small asset kinds: text, material, audio clip reference, and the raw data that the
// animator and skeleton runtimes will read.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/assets/Asset.h"

namespace engine {

// Raw bytes; the text view is the same bytes read as UTF-8.
class TextAsset final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::Text;
  TextAsset(std::string name, std::vector<std::uint8_t> bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}
  AssetType type() const override { return kType; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// A named shader with a few parameters. Stored as JSON:
//   {"shader": "UI/Gray", "floats": {"_Amount": 1}, "colors": {"_Color": [1, 1, 1, 1]},
//    "textures": {"_MainTex": {"asset": "Assets/..."}}}
class Material final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::Material;
  explicit Material(std::string name) : Asset(std::move(name)) {}
  AssetType type() const override { return kType; }

  // The material's display name: the file name without extension ("UIGray").
  std::string materialName() const;
  std::string shader;
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  // Texture slots by project path of the picture.
  std::map<std::string, std::string> textures;

  float GetFloat(const std::string& property, float fallback = 0) const;
};

// A reference to a sound file: its bytes and format; the sound system decodes it.
class AudioClip final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::AudioClip;
  AudioClip(std::string name, std::vector<std::uint8_t> bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}
  AssetType type() const override { return kType; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Animator or skeleton data, kept as stored until their runtimes read it.
class AnimatorData final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::Animator;
  AnimatorData(std::string name, std::vector<std::uint8_t> bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}
  AssetType type() const override { return kType; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

class SkeletonData final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::Skeleton;
  SkeletonData(std::string name, std::vector<std::uint8_t> bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}
  AssetType type() const override { return kType; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
