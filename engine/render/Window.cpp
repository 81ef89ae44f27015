/*
 * Opens the SDL window with its renderer, passes the drawable size on to the engine and switches
 * between windowed and desktop fullscreen. Resize events, placement and mode switches all end in
 * reportSize, so the engine follows whichever of them changed the surface. The windowed position
 * and size are stored apart from the live ones and are not updated in fullscreen, which is what
 * lets placement and the way back from fullscreen use them.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace sg {

namespace {
// Appends SDL's last error, so call it straight after the failing call, before another one
// replaces that text.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Key repeats are ignored; otherwise holding F11 would flip the mode back and forth.
bool toggleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return false;
  return key.keysym.sym == SDLK_F11 ||
         ((key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0);
}

// A partial overlap is enough. A display whose bounds cannot be read is skipped.
bool onSomeDisplay(const SDL_Rect& window) {
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(i, &display) == 0 && SDL_HasIntersection(&window, &display)) return true;
  }
  return false;
}
}  // namespace

Window::Window(int width, int height) : windowed_{width, height} {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start SDL's video");
  window_.reset(SDL_CreateWindow("Slingshot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail("cannot open the window");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_)
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) fail("cannot make a renderer for the window");
  reportSize();
  rememberWindowedPlace();
}

Window::~Window() {
  // Members would be destroyed only after this body, when video has already shut down, so both are
  // released here, the renderer before its window.
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::handleEvent(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) reportSize();
  if (event.type == SDL_WINDOWEVENT &&
      (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_MOVED))
    rememberWindowedPlace();
  if (event.type == SDL_KEYDOWN && toggleKey(event.key)) toggleFullscreen();
}

void Window::place(const Placement& placement) {
  SDL_Rect rect{placement.x, placement.y, placement.width, placement.height};
  if (!onSomeDisplay(rect)) rect.x = rect.y = static_cast<int>(SDL_WINDOWPOS_CENTERED);
  SDL_SetWindowSize(window_.get(), rect.w, rect.h);
  SDL_SetWindowPosition(window_.get(), rect.x, rect.y);
  rememberWindowedPlace();
  if (placement.fullscreen != fullscreen()) toggleFullscreen();
  reportSize();
}

Window::Placement Window::placement() const {
  return {position_.x, position_.y, windowed_.x, windowed_.y, fullscreen()};
}

void Window::setIcon(const std::filesystem::path& file) {
  SurfaceHandle icon(IMG_Load(file.c_str()));
  if (!icon) return Log::warning(file.string() + ": the window's icon does not load: " + IMG_GetError());
  SDL_SetWindowIcon(window_.get(), icon.get());
}

// The desktop flag contains SDL's plain fullscreen bit, so a non-zero result covers both
// fullscreen modes.
bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::toggleFullscreen() {
  const bool wasFullscreen = fullscreen();
  // Must come before the switch: once fullscreen, rememberWindowedPlace returns without storing.
  if (!wasFullscreen) rememberWindowedPlace();
  SDL_SetWindowFullscreen(window_.get(), wasFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // Not every window manager (or none at all) gives the window its old size back by itself.
  if (wasFullscreen) SDL_SetWindowSize(window_.get(), windowed_.x, windowed_.y);
  reportSize();
}

void Window::rememberWindowedPlace() {
  if (fullscreen()) return;
  SDL_GetWindowPosition(window_.get(), &position_.x, &position_.y);
  SDL_GetWindowSize(window_.get(), &windowed_.x, &windowed_.y);
}

// Pixels, not screen coordinates: at a display scale of 2, a 1280×720 window gives 2560×1440.
SDL_Point Window::drawableSize() const {
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void Window::reportSize() {
  SDL_Point size = drawableSize();
  // With no current engine or an empty surface nothing is sent, and the engine keeps its previous
  // size.
  if (Engine::hasCurrent() && size.x > 0 && size.y > 0) Engine::current().setScreenSize(size.x, size.y);
}

}  // namespace sg
