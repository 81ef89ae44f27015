#pragma once
// The Box2D shapes of one collider, in its body's frame.
//
// Box2D aborts the process on a polygon it rejects, so every outline goes
// through geometry::isBox2DSafe here, and a concave one is split into convex
// pieces first. Anything that cannot be made safe is refused with a message.

#include <box2d/box2d.h>

#include <boost/container/small_vector.hpp>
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
  /// Calls `make` with each shape of shapes(), in the same order, without building a list.
  template <class Make>
  void forEachShape(Make&& make) const {
    for (const auto& c : circles_) make(static_cast<const b2Shape&>(c));
    for (const auto& p : polygons_) make(static_cast<const b2Shape&>(p));
  }

 private:
  static ColliderShape circle(const ColliderSettings& settings, const PlacementInBody& placement);
  static ColliderShape box(const ColliderSettings& settings, const PlacementInBody& placement);
  static ColliderShape outline(const Vec2* points, std::size_t count, const Vec2* offset,
                               const PlacementInBody& placement);

  // Nearly every collider is one circle or one convex polygon: those need no allocation.
  boost::container::small_vector<b2CircleShape, 1> circles_;
  boost::container::small_vector<b2PolygonShape, 1> polygons_;
};

}  // namespace sg
