#pragma once

#include <SDL2/SDL.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/render/SdlHandles.h"

namespace sg {

/// A picture in memory with SDL's software renderer drawing on it: headless frames and
/// screenshots. Needs no display or video driver.
class OffscreenTarget {
 public:
  /// A `width`×`height` pixel picture; throws std::runtime_error when SDL cannot make it.
  OffscreenTarget(int width, int height);

  /// The renderer to hand to Renderer; owned by this target.
  SDL_Renderer* renderer() const { return renderer_.get(); }
  /// The pixels drawn so far (after SDL_RenderPresent or flush); owned by this target.
  SDL_Surface* surface() const { return surface_.get(); }
  /// Writes the picture to `path` as PNG; throws std::runtime_error naming the file on failure.
  void savePng(const std::filesystem::path& path) const;

 private:
  SurfaceHandle surface_;
  RendererHandle renderer_;
};

/// Draws `world` once on a `width`×`height` offscreen picture with sprites and fonts from
/// `content` and writes it to `path` as PNG (the app's --screenshot after its last frame, tests).
/// Throws std::runtime_error naming the file when it cannot be written.
void renderScreenshot(World& world, int width, int height, const std::filesystem::path& path,
                      const std::filesystem::path& content = SLINGSHOT_CONTENT_DIR);

}  // namespace sg
