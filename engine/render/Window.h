#pragma once

#include <SDL2/SDL.h>

#include "engine/render/SdlHandles.h"

namespace sg {

/// The game window: resizable, high-DPI aware, titled "Slingshot", with a vsync renderer (SDL's
/// default accelerated one, else software). The app owns it and keeps it alive longer than the
/// Renderer drawing on it. The input room polls SDL events and hands each one to handleEvent, which
/// keeps the engine's screen size in step and toggles fullscreen on F11.
class Window {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  /// Opens a `width`×`height` window (screen coordinates) and sets the engine's screen size to its
  /// drawable size; throws std::runtime_error when SDL has no display or renderer.
  explicit Window(int width = kWidth, int height = kHeight);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The renderer to hand to Renderer; owned by the window.
  SDL_Renderer* renderer() const { return renderer_.get(); }
  /// Reacts to resizes (the engine's screen size follows the drawable size) and F11 (fullscreen on the
  /// desktop's resolution, or back to the window's own size); other events pass untouched.
  void handleEvent(const SDL_Event& event);
  /// The drawable size in pixels.
  SDL_Point drawableSize() const;

 private:
  void toggleFullscreen();
  void reportSize();

  WindowHandle window_;
  RendererHandle renderer_;
  SDL_Point windowed_{kWidth, kHeight};  // the size to come back to from fullscreen
};

}  // namespace sg
