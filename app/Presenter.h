#pragma once
// What the player sees of a run: the window where one opens (drawn every frame, its input
// fed to the engine), and the screenshots asked for on the command line (drawn off-screen
// when headless). A headless run that asks for no screenshot rasterises nothing.
#include <memory>

#include "AppOptions.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

class Presenter {
 public:
  Presenter(engine::Engine& engine, const AppOptions& options);

  bool drawing() const { return window_ || offscreen_; }
  bool windowOpen() const { return window_ != nullptr; }
  // Before a frame: the window's events. False once the player closed the window.
  bool BeforeFrame();
  // After a frame: shows it, and writes the periodic screenshot that is due.
  void AfterFrame();
  // At the end of the run: the last frame's screenshot.
  void AtExit();

 private:
  engine::Renderer* renderer();

  engine::Engine& engine_;
  const AppOptions& options_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Renderer> offscreen_;
  double nextShot_ = 0;
};
