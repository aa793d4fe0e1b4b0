/*
 * Decodes picture bytes into textures of four bytes per pixel, reads pixels back as floats, and
 * builds sprites over a texture. A sprite keeps a plain pointer to its texture and does not own
 * it. Its outline is set apart from construction and is checked piece by piece.
 */
#include "engine/assets/Texture2D.h"

#include <cmath>
#include <stdexcept>

#include <climits>

#include <stb_image.h>

#include "geometry/PolygonMath.h"

namespace engine {

std::unique_ptr<Texture2D> Texture2D::Decode(std::string name, const std::uint8_t* data, std::size_t size) {
  // The decoder takes the length as an int, so a larger size would be cut by the cast below.
  if (size > static_cast<std::size_t>(INT_MAX)) throw AssetError(name + ": picture too large");
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
  if (!pixels)
    throw AssetError(name + ": cannot decode picture: " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
  // The 4 asked of the decoder makes every pixel RGBA whatever the picture holds, hence the 4
  // bytes per pixel here.
  std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(pixels);
  return std::make_unique<Texture2D>(std::move(name), w, h, std::move(rgba));
}

Texture2D::Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : Asset(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

Color Texture2D::GetPixel(int x, int y) const {
  // A point outside the picture reads as transparent black.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  return {rgba_[i] / 255.0f, rgba_[i + 1] / 255.0f, rgba_[i + 2] / 255.0f, rgba_[i + 3] / 255.0f};
}

Sprite::Sprite(std::string name, Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Border border)
    : Asset(std::move(name)),
      texture_(texture),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit),
      border_(border) {}

// Each piece is checked before anything is stored, so a throw leaves the former outline in place.
// An empty outline passes.
void Sprite::SetOutline(Outline outline) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto& piece = outline[i];
    const std::string which = "outline piece " + std::to_string(i);
    if (piece.size() < 3 || piece.size() > static_cast<std::size_t>(kMaxOutlinePoints))
      throw std::invalid_argument(which + " has " + std::to_string(piece.size()) + " points (3 to " +
                                  std::to_string(kMaxOutlinePoints) + ")");
    if (!polygon::IsConvex(piece))
      throw std::invalid_argument(which +
                                  (std::fabs(polygon::SignedArea(piece)) < 1e-6f ? " has no area" : " is not convex"));
  }
  outline_ = std::move(outline);
}

}  // namespace engine
