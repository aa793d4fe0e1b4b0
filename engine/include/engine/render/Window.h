#pragma once
// The game's window: a resizable portrait window whose size is the engine's screen size,
// whose mouse and touches become the engine's pointer input, and which the renderer draws
// into: through a GPU renderer, or where the only OpenGL draws on the processor (a virtual
// X server, many virtual machines and remote desktops) through SDL's software renderer into
// the window's own pixels, showing only what changed. Opening fails (with the reason)
// where there is no display or SDL video cannot start.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

class Window {
 public:
  static constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

  // Null when no window can be had; `problem` then says why in one line.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string& problem);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles what happened to the window since the last call: pointer events go to the
  // engine's input, a new size becomes the screen size, minimising is focus loss. Answers
  // false once the player closed the window.
  bool PumpEvents();
  // Draws the frame and shows it (in software, only what changed).
  void Present();
  Renderer& renderer() { return *renderer_; }
  // The renderer chosen when the window opened: "software" (SDL's software renderer into
  // the window's own pixels) or the name of SDL's GPU renderer ("opengl", "opengles2").
  // SDL_RENDER_DRIVER chooses; without it a GPU renderer is used unless the system's
  // OpenGL draws on the processor.
  const std::string& rendererName() const { return rendererName_; }
  // Opens the address in the system's web browser; false, with SDL's reason in `problem`,
  // when there is none to open it.
  static bool OpenUrl(const std::string& url, std::string& problem);

 private:
  Window() = default;
  void UpdateScreenSize();

  ::SDL_Window* window_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::string rendererName_;
  bool exposed_ = false;  // the screen lost the picture: show all of it next
  bool pointerDown_ = false;
  // A release that came in the same batch as its press waits one frame, so the engine sees
  // the press first (a quick click is still a click).
  struct HeldUp {
    int pointer;
    Vector2 position;
  };
  std::vector<HeldUp> heldUps_;
};

}  // namespace engine
