#pragma once
// Decoded pictures, and sprites cut from them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/assets/Asset.h"

namespace engine {

class Texture2D final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::Texture;
  // Decodes PNG (or any format stb_image reads) into RGBA8; throws AssetError naming `name`.
  static std::unique_ptr<Texture2D> Decode(std::string name, const std::uint8_t* data, std::size_t size);
  Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
  AssetType type() const override { return kType; }

  int width() const { return width_; }
  int height() const { return height_; }
  // Row-major RGBA8, top row first.
  const std::vector<std::uint8_t>& pixels() const { return rgba_; }
  Color GetPixel(int x, int y) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> rgba_;
};

// Edges that a sliced image keeps unstretched, in texture pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const SpriteBorder&) const = default;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::Sprite;
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // in texture pixels
    bool operator==(const Rect&) const = default;
  };

  using Border = SpriteBorder;
  // The picture's shape as convex pieces, in pixels of the sprite's rect (origin at its
  // lower left, y up), each piece kMaxOutlinePoints points at most, in order round it.
  // Empty: the shape is the whole rectangle. A Mask over a simple image of this sprite clips
  // to these pieces, and the image is hit only inside them.
  using Outline = std::vector<std::vector<Vector2>>;
  static constexpr int kMaxOutlinePoints = 16;

  Sprite(std::string name, Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Border border = {});
  AssetType type() const override { return kType; }

  // Null once the texture was unloaded.
  Texture2D* texture() const { return texture_.Get(); }
  Rect rect() const { return rect_; }
  // Normalised within the rect; (0.5, 0.5) is the centre.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Border border() const { return border_; }
  const Outline& outline() const { return outline_; }
  // Throws std::invalid_argument naming the piece that has too few or too many points or is
  // not convex.
  void SetOutline(Outline outline);
  // The sprite's size in world units.
  Vector2 bounds() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

 private:
  Handle<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Border border_;
  Outline outline_;
};

}  // namespace engine
