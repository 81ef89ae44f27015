#pragma once
// The Box2D shapes of one collider, in its body's frame.
//
// Box2D aborts the process on a polygon it rejects, so every outline goes
// through geometry::isBox2DSafe here, and a concave one is split into convex
// pieces first. Anything that cannot be made safe is refused with a message.

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/ColliderSettings.h"
#include "engine/physics/PlacementInBody.h"

namespace sg {

class ColliderShape {
 public:
  /// The shapes for `settings` placed by `placement`; throws std::invalid_argument saying what is wrong.
  static ColliderShape build(const ColliderSettings& settings, const PlacementInBody& placement);
  /// One shape per fixture to make, valid while this object lives.
  std::vector<const b2Shape*> shapes() const;

 private:
  static ColliderShape circle(const ColliderSettings& settings, const PlacementInBody& placement);
  static ColliderShape box(const ColliderSettings& settings, const PlacementInBody& placement);
  static ColliderShape outline(const std::vector<Vec2>& points, const PlacementInBody& placement);

  std::vector<b2CircleShape> circles_;
  std::vector<b2PolygonShape> polygons_;
};

}  // namespace sg
