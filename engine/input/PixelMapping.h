#pragma once
// From SDL's window coordinates (top-left origin, window units, which differ from pixels on
// high-DPI screens) to the game's screen pixels (the drawable, bottom-left origin, y up).

#include "game/platform/scene.h"

namespace sg {

struct PixelMapping {
  Vec2 windowSize;  ///< window units
  Vec2 pixelSize;   ///< drawable pixels

  /// A mouse position in window units to pixels (SdlInput).
  Vec2 fromWindow(float x, float y) const;
  /// A finger position normalised 0..1 over the window to pixels (SdlInput).
  Vec2 fromNormalized(float x, float y) const;
};

}  // namespace sg
