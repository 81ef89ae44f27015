#pragma once

#include <cmath>
#include <numbers>

#include "game/platform/scene.h"

namespace sg {

/// A 2D affine map: p' = x·xAxis + y·yAxis + offset. The UI layout and hit tests chain these.
struct Affine2D {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 offset{0, 0};

  Vec2 apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + offset; }
  /// Composition: (outer * inner).apply(p) == outer.apply(inner.apply(p)).
  friend Affine2D operator*(const Affine2D& outer, const Affine2D& inner) {
    return {outer.applyLinear(inner.xAxis), outer.applyLinear(inner.yAxis), outer.apply(inner.offset)};
  }
  Vec2 applyLinear(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  /// The point `q` maps back to, or nothing when the map squashes the plane flat.
  bool invert(Vec2 q, Vec2& p) const {
    float det = determinant();
    if (std::abs(det) < 1e-12f) return false;
    Vec2 r = q - offset;
    p = {(r.x * yAxis.y - yAxis.x * r.y) / det, (xAxis.x * r.y - r.x * xAxis.y) / det};
    return true;
  }
  /// The map's counter-clockwise turn in degrees, read from its y axis so that a map mirroring x
  /// reads as a mirror without a turn.
  float turnDegrees() const { return std::atan2(yAxis.y, yAxis.x) * 180.0f / std::numbers::pi_v<float> - 90; }
  /// Area scale of the map; negative when it mirrors.
  float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

  static Affine2D translation(Vec2 t) { return {{1, 0}, {0, 1}, t}; }
  static Affine2D scaling(float x, float y) { return {{x, 0}, {0, y}, {0, 0}}; }
  /// Counter-clockwise by `degrees`.
  static Affine2D rotation(float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {{c, s}, {-s, c}, {0, 0}};
  }
};

}  // namespace sg
