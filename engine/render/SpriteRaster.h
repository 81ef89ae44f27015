#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>

#include "engine/render/SdlHandles.h"

namespace sg {

class RasterStore;

/// One sprite file decoded into pixels, off the drawing thread. An SVG larger than the screen is
/// rasterised at the size that just covers the screen (a backdrop never shows more pixels than
/// the screen has); anything else keeps its own size. A picture with wide transparent margins keeps
/// only the part inside them (and one clear pixel round it), so no frame spends time on pixels
/// that show nothing. Safe to run on several threads at once.
struct SpriteRaster {
  SurfaceHandle pixels;  ///< nullptr when the file does not load (see `error`)
  int width = 0;         ///< the picture's own size, in its own pixels
  int height = 0;
  bool opaque = false;   ///< every pixel fully covered, so it may be drawn without blending
  bool reduced = false;  ///< rasterised below its own size to fit `screen`
  SDL_FRect area{};      ///< the part of the picture `pixels` hold, in its own pixels (y down)
  std::string error;

  /// Decodes `file` for a `screen`-sized drawing surface, or reads what an earlier run kept of it
  /// in `store` (and keeps what it decodes there).
  static SpriteRaster of(const std::filesystem::path& file, SDL_Point screen, const RasterStore& store);
  /// The picture's own width × height as an SVG file states it; 0 for other files or when unknown.
  static double ownArea(const std::filesystem::path& file);
};

}  // namespace sg
