/*
 * Opens the game's window with an accelerated SDL renderer or with the software one, passes SDL's
 * events to the engine and shows finished frames. Open settles on the renderer before it makes the
 * window, and undoes its earlier steps when a later one fails. UpdateScreenSize keeps the size in
 * pixels that PumpEvents needs to turn pointer positions into screen pixels counted from the lower
 * left. PumpEvents also notes when the window was uncovered, and Present then sends the whole
 * picture instead of the changed parts.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "RendererImpl.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Touches are their own pointers; mouse buttons are pointer 0.
constexpr int kMousePointer = 0;
// Keeping 30 bits and adding 1 gives 1 to 0x40000000, which fits an int and never meets the
// mouse's 0. Finger 0 becomes pointer 1.
int TouchPointer(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0x3FFFFFFF); }

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned char first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// OpenGL drivers that rasterise on the processor (Mesa's, SwiftShader): SDL's GL renderer
// over them costs far more than its own software renderer.
bool DrawsOnTheProcessor(const std::string& glRenderer) {
  // The names in the list must be lower case to match. An empty name matches none and counts as
  // not drawing on the processor.
  const std::string name = Lower(glRenderer);
  for (const char* soft : {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swiftshader"})
    if (name.find(soft) != std::string::npos) return true;
  return false;
}

// What the system's OpenGL says it is (GL_RENDERER), asked on a hidden window of its own;
// "" without OpenGL.
std::string OpenGlRenderer() {
  // Needs SDL's video subsystem to be running already.
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (!probe) return "";
  std::string name;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    // glGetString answers only while a context is current, which creating it has seen to. The text
    // belongs to OpenGL, so it is copied before the context goes.
    if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
      if (const unsigned char* text = get(kGlRenderer)) name = reinterpret_cast<const char*>(text);
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  return name;
}
}  // namespace

bool Window::OpenUrl(const std::string& url, std::string& problem) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  problem = SDL_GetError();
  // A failure always leaves some text in problem, even when SDL gives none.
  if (problem.empty()) problem = "no web browser";
  return false;
}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string& problem) {
  // Touches stay touches and the mouse stays the mouse: no synthesised doubles.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // From here on each failing return must also quit the subsystem, which SDL counts by its starts.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem = std::string("SDL video cannot start: ") + SDL_GetError();
    return nullptr;
  }
  // The software window is shown straight from its pixels through the X server, not
  // through a texture of a GL renderer SDL would make for it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL_RENDER_DRIVER names the renderer to use; without it the cheapest that draws alike.
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const std::string driver = asked ? Lower(asked) : "";
  bool software = driver == "software";
  // The reason serves only the log line at the end.
  std::string why = software ? "SDL_RENDER_DRIVER=software" : driver.empty() ? "" : "SDL_RENDER_DRIVER=" + driver;
  // The probe costs a window and a context, so it is made only when no driver was named.
  if (driver.empty()) {
    const std::string gl = OpenGlRenderer();
    if (DrawsOnTheProcessor(gl)) {
      software = true;
      why = "the OpenGL here, \"" + gl + "\", draws on the processor";
    } else if (!gl.empty()) {
      why = "\"" + gl + "\"";
    }
  }
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    problem = std::string("no window can be opened: ") + SDL_GetError();
    // With window_ still null the destructor does nothing, so the subsystem is quit here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto impl = std::make_unique<Renderer::Impl>();
  impl->window = w->window_;
  if (!software) {
    // A named driver is asked for without flags, so that one which is not accelerated is not ruled
    // out.
    impl->sdl = SDL_CreateRenderer(w->window_, -1, driver.empty() ? SDL_RENDERER_ACCELERATED : 0);
    if (!impl->sdl) {
      // A renderer that cannot be made is no failure yet: the software one is tried next, and the
      // log tells why.
      software = true;
      why = std::string("no accelerated renderer: ") + SDL_GetError();
    }
  }
  if (software) impl->BindWindowSurface();
  if (!impl->sdl) {
    problem = std::string("the window has no renderer: ") + SDL_GetError();
    // The renderer goes before the window it draws into. Setting window_ to null then keeps the
    // destructor from destroying the window and quitting the subsystem a second time.
    impl.reset();
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(impl->sdl, &info);
  w->rendererName_ = software ? "software" : info.name ? info.name : "";
  Log::Info("renderer: " +
            (software ? std::string("SDL's software renderer, into the window's own pixels") : w->rendererName_) +
            (why.empty() ? "" : " (" + why + ")"));
  w->renderer_.reset(new Renderer(std::move(impl)));
  // Comes after renderer_ is set, as it reads the output size from there.
  w->UpdateScreenSize();
  return w;
}

Window::~Window() {
  // The renderer must be gone before its window is destroyed.
  renderer_.reset();
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void Window::UpdateScreenSize() {
  // A resized window has new pixels: the software renderer moves onto them.
  if (renderer_->impl_->windowSurface) renderer_->impl_->BindWindowSurface();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_->impl_->sdl, &w, &h);
  // A window without area keeps the last good size, so later conversions and frames do not work
  // with zero.
  if (w <= 0 || h <= 0) return;
  renderer_->impl_->width = w;
  renderer_->impl_->height = h;
  if (Engine* e = Engine::Current()) e->SetScreenSize({w, h});
}

// Returns false once the window is asked to close.
bool Window::PumpEvents() {
  Engine* engine = Engine::Current();
  auto& impl = *renderer_->impl_;
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  // Window points to screen pixels (origin at the lower left).
  auto toScreen = [&](float x, float y) {
    float sx = static_cast<float>(impl.width) / static_cast<float>(std::max(1, windowW));
    float sy = static_cast<float>(impl.height) / static_cast<float>(std::max(1, windowH));
    return Vector2{x * sx, static_cast<float>(impl.height) - y * sy};
  };
  // SDL gives finger positions as shares from 0 to 1 of the window, so only the pixel size
  // matters: (0.5, 0.25) at 1600 x 1200 is (800, 900).
  auto touchToScreen = [&](float x, float y) {
    return Vector2{x * static_cast<float>(impl.width), static_cast<float>(impl.height) * (1 - y)};
  };
  bool open = true;
  // Releases held back last time go in before any new event, so a pointer is up before it can be
  // pressed again.
  if (engine)
    for (auto& up : heldUps_) engine->input().InjectPointerUp(up.pointer, up.position);
  heldUps_.clear();
  std::vector<int> pressed;  // pointers that went down in this batch
  // A quick tap can bring press and release in one batch, and the engine would then get both at
  // once. Such a release waits for the next call, so the pointer stays down in between.
  auto release = [&](InputState& input, int pointer, Vector2 at) {
    if (std::find(pressed.begin(), pressed.end(), pointer) != pressed.end()) heldUps_.push_back({pointer, at});
    else input.InjectPointerUp(pointer, at);
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Without an engine the queue is still emptied, but its events are dropped.
    if (!engine) continue;
    InputState& input = engine->input();
    switch (event.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
        else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine->SetFocus(false);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine->SetFocus(true);
        else if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          input.InjectPointerDown(kMousePointer,
                                  toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
          pressed.push_back(kMousePointer);
          pointerDown_ = true;
        }
        break;
      case SDL_MOUSEMOTION:
        input.InjectPointerMove(kMousePointer,
                                toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        // A left release counts only after a press seen here, so one whose press went elsewhere is
        // ignored.
        if (event.button.button == SDL_BUTTON_LEFT && pointerDown_) {
          release(input, kMousePointer,
                  toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
          pointerDown_ = false;
        }
        break;
      case SDL_FINGERDOWN:
        input.InjectPointerDown(TouchPointer(event.tfinger.fingerId), touchToScreen(event.tfinger.x, event.tfinger.y));
        pressed.push_back(TouchPointer(event.tfinger.fingerId));
        break;
      case SDL_FINGERMOTION:
        input.InjectPointerMove(TouchPointer(event.tfinger.fingerId), touchToScreen(event.tfinger.x, event.tfinger.y));
        break;
      case SDL_FINGERUP:
        release(input, TouchPointer(event.tfinger.fingerId), touchToScreen(event.tfinger.x, event.tfinger.y));
        break;
      default: break;
    }
  }
  return open;
}

void Window::Present() {
  auto& impl = *renderer_->impl_;
  // Drawing comes first, since it settles which rectangles changed.
  impl.Draw();
  if (!impl.windowSurface) {
    SDL_RenderPresent(impl.sdl);
    return;
  }
  // Only what changed goes to the screen; all of it where the screen lost the window's
  // picture (uncovered, restored).
  const std::vector<SDL_Rect>& changed = impl.changes.rects();
  // When nothing changed and nothing was uncovered, no pixels are sent at all.
  if (exposed_) SDL_UpdateWindowSurface(window_);
  else if (!changed.empty()) SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
  exposed_ = false;
}

}  // namespace engine
