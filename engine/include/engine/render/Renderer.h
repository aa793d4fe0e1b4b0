#pragma once
// Draws the UI the engine holds through SDL's 2D renderer: into a window (engine/render/
// Window.h) or, headless, into an off-screen picture through SDL's software renderer (no
// video device needed). Nothing is rasterised unless Render is called.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/VectorInt.h"

namespace engine {

// RGBA8 pixels, top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  // The pixel at (x, y) counted from the lower left, like screen points.
  Color32 At(int x, int y) const;
};

// A rectangle of a picture's pixels, counted from its top left.
struct PixelArea {
  int x = 0, y = 0, width = 0, height = 0;
};

class Renderer {
 public:
  // Off-screen, at the engine's screen size (it follows later changes of that size).
  static std::unique_ptr<Renderer> CreateOffscreen();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the UI as it stands: every active root canvas in sorting order. A software
  // target keeps its picture and draws again only when the frame changed.
  void Render();
  // What the last Render changed: the areas where something new, changed, moved or gone was
  // drawn (empty when the picture stayed as it was); the whole picture on a GPU renderer.
  std::vector<PixelArea> ChangedAreas() const;
  // What the last Render drew.
  Picture Capture() const;
  // Writes the last Render as a PNG file; throws std::runtime_error naming the file.
  void SaveScreenshot(const std::filesystem::path& file) const;

  // Software targets: turned pictures through SDL's own triangle filler rather than the
  // renderer's span filler, which draws the same pixels faster (the pictures it is held to).
  void SetSdlTriangles(bool on);

  static void WritePng(const std::filesystem::path& file, const Picture& picture);
  // Why a screenshot could not be written into `folder` (missing, not a folder, not
  // writable), or "" when it can.
  static std::string FolderProblem(const std::filesystem::path& folder);

  struct Impl;

 private:
  friend class Window;
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
