#pragma once

#include <SDL2/SDL.h>

#include <filesystem>

#include "engine/render/SdlHandles.h"

namespace sg {

/// The game window: resizable, high-DPI aware, titled "Slingshot", with a vsync renderer (SDL's
/// default accelerated one, else software; SDL_RENDER_DRIVER picks another). The app owns it and keeps it alive longer
/// than the Renderer drawing on it. The input room polls SDL events and hands each one to handleEvent, which keeps the
/// engine's screen size in step and toggles fullscreen on F11 and Alt+Enter.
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
  /// Reacts to resizes and moves (the engine's screen size follows the drawable size) and to F11 or
  /// Alt+Enter (fullscreen on the desktop's resolution, or back to the window's own size); other
  /// events pass untouched.
  void handleEvent(const SDL_Event& event);
  /// The drawable size in pixels.
  SDL_Point drawableSize() const;

  /// Where the window sits on the desktop, in screen coordinates; width and height are those of the
  /// window when not fullscreen.
  struct Placement {
    int x = 0, y = 0, width = kWidth, height = kHeight;
    bool fullscreen = false;
  };
  /// Called by the app at start with the placement of the last run. A place on no display today (a
  /// monitor since unplugged) centres the window on the first display instead.
  void place(const Placement& placement);
  /// The placement to remember when the window closes.
  Placement placement() const;
  /// Shows the picture in `file` (an SVG or PNG) as the window's icon; a picture that does not load
  /// leaves SDL's default icon and is logged.
  void setIcon(const std::filesystem::path& file);

 private:
  void toggleFullscreen();
  void reportSize();
  bool fullscreen() const;
  void rememberWindowedPlace();

  WindowHandle window_;
  RendererHandle renderer_;
  SDL_Point windowed_{kWidth, kHeight};  // the size to come back to from fullscreen
  SDL_Point position_{0, 0};             // where the window sat when last not fullscreen
};

}  // namespace sg
