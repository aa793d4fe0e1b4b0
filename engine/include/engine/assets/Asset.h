#pragma once
// Assets: data loaded from bundles and addressed by their project path
// ("Assets/Quobel/UI/Main/1.png"). An asset is an engine object, so code that keeps one
// across frames holds a Handle, which reads null once the asset is unloaded.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

class AssetBundle;

// The kinds of asset a bundle can hold, also used to ask for an asset "as a type".
// Values are stored in bundle files: never renumber them.
enum class AssetType : std::uint8_t {
  Any = 0,  // only as a request: whatever the asset was stored as
  Text = 1,
  Texture = 2,
  Sprite = 3,  // never stored: a picture read as a sprite
  Material = 4,
  ObjectTemplate = 5,
  AudioClip = 6,
  Animator = 7,
  Skeleton = 8,
  Manifest = 9,
};

std::string_view AssetTypeName(AssetType type);

// A missing, truncated or corrupt bundle file, or an asset that cannot be decoded.
// The message names the file.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Asset : public Object {
 public:
  // The project path the asset was stored under.
  const std::string& name() const { return name_; }
  virtual AssetType type() const = 0;
  // The bundle that loaded it, while that bundle is open (null for assets made in code).
  AssetBundle* bundle() const;

 protected:
  explicit Asset(std::string name) : name_(std::move(name)) {}

 private:
  friend class AssetBundle;
  std::string name_;
  ObjectId bundle_;
};

// The request type that loads a C++ asset class: AssetTypeOf<Sprite>() is AssetType::Sprite;
// the base class asks for any type.
template <class T>
constexpr AssetType AssetTypeOf() {
  static_assert(std::is_base_of_v<Asset, T>, "assets derive from engine::Asset");
  if constexpr (std::is_same_v<T, Asset>) return AssetType::Any;
  else return T::kType;
}

// Unloads one asset that came from a bundle, at once (the engine's single-asset unload).
// Object templates cannot be unloaded one by one: they go with their bundle.
void UnloadAsset(Asset* asset);

}  // namespace engine
