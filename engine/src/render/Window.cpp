#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>

#include "RendererImpl.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Touches are their own pointers; mouse buttons are pointer 0.
constexpr int kMousePointer = 0;
int TouchPointer(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0x3FFFFFFF); }
}  // namespace

bool Window::OpenUrl(const std::string& url, std::string& problem) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  problem = SDL_GetError();
  if (problem.empty()) problem = "no web browser";
  return false;
}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string& problem) {
  // Touches stay touches and the mouse stays the mouse: no synthesised doubles.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem = std::string("SDL video cannot start: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    problem = std::string("no window can be opened: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto impl = std::make_unique<Renderer::Impl>();
  impl->window = w->window_;
  impl->sdl = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!impl->sdl) impl->sdl = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->sdl) {
    problem = std::string("the window has no renderer: ") + SDL_GetError();
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->renderer_.reset(new Renderer(std::move(impl)));
  w->UpdateScreenSize();
  return w;
}

Window::~Window() {
  renderer_.reset();
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void Window::UpdateScreenSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_->impl_->sdl, &w, &h);
  if (w <= 0 || h <= 0) return;
  renderer_->impl_->width = w;
  renderer_->impl_->height = h;
  if (Engine* e = Engine::Current()) e->SetScreenSize({w, h});
}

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
  auto touchToScreen = [&](float x, float y) {
    return Vector2{x * static_cast<float>(impl.width), static_cast<float>(impl.height) * (1 - y)};
  };
  bool open = true;
  if (engine)
    for (auto& up : heldUps_) engine->input().InjectPointerUp(up.pointer, up.position);
  heldUps_.clear();
  std::vector<int> pressed;  // pointers that went down in this batch
  auto release = [&](InputState& input, int pointer, Vector2 at) {
    if (std::find(pressed.begin(), pressed.end(), pointer) != pressed.end()) heldUps_.push_back({pointer, at});
    else input.InjectPointerUp(pointer, at);
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (!engine) continue;
    InputState& input = engine->input();
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine->SetFocus(false);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine->SetFocus(true);
        else if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          input.InjectPointerDown(kMousePointer, toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
          pressed.push_back(kMousePointer);
          pointerDown_ = true;
        }
        break;
      case SDL_MOUSEMOTION:
        input.InjectPointerMove(kMousePointer, toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && pointerDown_) {
          release(input, kMousePointer, toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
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
      default:
        break;
    }
  }
  return open;
}

void Window::Present() {
  renderer_->impl_->Draw();
  SDL_RenderPresent(renderer_->impl_->sdl);
}

}  // namespace engine
