#pragma once

#include "engine/render/Affine2D.h"
#include "game/platform/drawing.h"

namespace sg {

/// World metres to screen pixels and back for an orthographic camera. Screen pixels have their
/// origin at the bottom-left, y up (as input reports them); drawing pixels at the top-left, y down.
struct ScreenMapping {
  Vec2 cameraPosition;
  float orthographicSize = 5;
  int width = 1280;
  int height = 720;

  /// The mapping of `camera` on a `width`×`height` pixel screen.
  static ScreenMapping of(const Camera& camera, int width, int height);

  /// Screen pixels per world metre.
  float pixelsPerMetre() const { return static_cast<float>(height) / (2 * orthographicSize); }
  /// A world point in screen pixels.
  Vec2 toScreen(Vec2 world) const {
    return (world - cameraPosition) * pixelsPerMetre() + Vec2{width * 0.5f, height * 0.5f};
  }
  /// A screen pixel in world metres.
  Vec2 toWorld(Vec2 screen) const {
    return (screen - Vec2{width * 0.5f, height * 0.5f}) / pixelsPerMetre() + cameraPosition;
  }
  /// toScreen as an affine map, to chain with an object's own.
  Affine2D screenFromWorld() const {
    float ppm = pixelsPerMetre();
    return {{ppm, 0}, {0, ppm}, Vec2{width * 0.5f, height * 0.5f} - cameraPosition * ppm};
  }
  /// A world point in drawing pixels.
  Vec2 toDrawing(Vec2 world) const { return flip(toScreen(world)); }
  /// Screen pixels to drawing pixels (and back: the flip is its own inverse).
  Vec2 flip(Vec2 p) const { return {p.x, static_cast<float>(height) - p.y}; }
};

}  // namespace sg
