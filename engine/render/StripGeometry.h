#pragma once

#include <SDL2/SDL_render.h>

#include <vector>

#include "game/platform/scene.h"

namespace sg {

/// Triangles covering a thick polyline, ready for SDL_RenderGeometry. Corners are mitred (the mitre
/// is capped at twice the half-width, so sharp turns do not spike); points closer than a
/// hundredth of a pixel to the previous one are skipped.
class StripGeometry {
 public:
  struct StripPoint {
    Vec2 position;    ///< drawing pixels
    float halfWidth;  ///< pixels
    SDL_Color color;
  };

  /// Replaces the triangles with those of `points` in order; fewer than two distinct points give none.
  void build(const std::vector<StripPoint>& points);

  /// Two vertices per kept point, its left side first (drawing pixels); valid until the next build.
  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  /// Two triangles per segment, as indices into vertices().
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<StripPoint> distinct_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace sg
