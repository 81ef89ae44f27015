#pragma once
// Axis-aligned rectangles of the world and the views of an orthographic camera that show them.

#include <algorithm>
#include <optional>

#include "game/platform/scene.h"

namespace sg {

struct WorldRect {
  Vec2 min, max;

  /// The square of half-side `pad` around `point`.
  static WorldRect around(Vec2 point, float pad) { return {point - Vec2{pad, pad}, point + Vec2{pad, pad}}; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  WorldRect united(const WorldRect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
};

/// Grows an optional rectangle to take in `rect`.
inline void include(std::optional<WorldRect>& into, const WorldRect& rect) { into = into ? into->united(rect) : rect; }

/// Where an orthographic camera looks and how far: its centre and half its visible height.
struct CameraView {
  Vec2 centre;
  float size = 5;

  /// Half the visible width on a screen of `aspect` (width / height).
  float halfWidth(float aspect) const { return size * aspect; }
};

}  // namespace sg
