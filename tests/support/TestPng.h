/*
 * Makes a one-colour, fully opaque PNG in memory, so a test needs no picture file on disk.
 */
#pragma once
// Small pictures for asset tests, encoded with stb_image_write.
#include <cstdint>
#include <vector>

#include <stb_image_write.h>

namespace testing_support {

inline std::vector<std::uint8_t> MakePng(int width, int height, std::uint8_t r = 200, std::uint8_t g = 100,
                                         std::uint8_t b = 50) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
  std::vector<std::uint8_t> out;
  // The encoder hands its output to the callback, which appends to `out`. The last argument is
  // bytes per row: 8 for a picture 2 pixels wide.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::uint8_t*>(data);
        static_cast<std::vector<std::uint8_t>*>(context)->insert(
            static_cast<std::vector<std::uint8_t>*>(context)->end(), bytes, bytes + size);
      },
      &out, width, height, 4, pixels.data(), width * 4);
  return out;
}

}  // namespace testing_support
