#include "engine/render/Window.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"

namespace sg {

namespace {
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }
}  // namespace

Window::Window(int width, int height) : windowed_{width, height} {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start SDL's video");
  window_.reset(SDL_CreateWindow("Slingshot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail("cannot open the window");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) fail("cannot make a renderer for the window");
  reportSize();
}

Window::~Window() {
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::handleEvent(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) reportSize();
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) toggleFullscreen();
}

void Window::toggleFullscreen() {
  bool fullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (!fullscreen) SDL_GetWindowSize(window_.get(), &windowed_.x, &windowed_.y);
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // Not every window manager (or none at all) gives the window its old size back by itself.
  if (fullscreen) SDL_SetWindowSize(window_.get(), windowed_.x, windowed_.y);
  reportSize();
}

SDL_Point Window::drawableSize() const {
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void Window::reportSize() {
  SDL_Point size = drawableSize();
  if (Engine::hasCurrent() && size.x > 0 && size.y > 0) Engine::current().setScreenSize(size.x, size.y);
}

}  // namespace sg
