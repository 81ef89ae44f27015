/*
 * Turns a collider's settings into Box2D shapes in the body's frame. A circle has its own path,
 * while a box becomes four corners and joins polygons in `outline`, which places, checks and if
 * need be splits the points. Limits are tested on placed values, so scale and offset count. Every
 * refusal is a std::invalid_argument, which FixtureLink::rebuild catches and logs, leaving the
 * collider without fixtures.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/geometry/Box2DSafe.h"
#include "engine/geometry/ConvexDecomposition.h"
#include "engine/physics/NumberText.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/SafePolygonShape.h"

namespace sg {

namespace {
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool withinReach(float distance) { return std::abs(distance) <= kLargestCoordinate; }
bool withinReach(Vec2 v) { return withinReach(v.x) && withinReach(v.y); }
const std::string kReach = " m from the body, beyond the " + numberText(kLargestCoordinate) + " m physics accepts";
}  // namespace

ColliderShape ColliderShape::build(const ColliderSettings& settings, const PlacementInBody& placement) {
  switch (settings.kind) {
    case ColliderKind::Circle:
      return circle(settings, placement);
    case ColliderKind::Box:
      return box(settings, placement);
    case ColliderKind::Polygon:
      return outline(settings.points.data(), settings.points.size(), &settings.offset, placement);
    case ColliderKind::Unknown:
      break;
  }
  throw std::invalid_argument("not a circle, box or polygon collider");
}

ColliderShape ColliderShape::circle(const ColliderSettings& settings, const PlacementInBody& placement) {
  // A circle stays round under uneven scale, so the larger axis wins: radius 0.5 at scale (2, -3)
  // gives 1.5. The absolute values keep a mirrored object's radius positive.
  float radius = settings.radius * std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
  Vec2 centre = placement.apply(settings.offset);
  // Written as a negated test so that a NaN radius is refused too.
  if (!(radius > 0) || !std::isfinite(radius))
    throw std::invalid_argument("radius times scale must be above 0, got " + numberText(radius));
  if (!finite(centre)) throw std::invalid_argument("the centre is not a finite point");
  // The far edge counts, not just the centre: x = 99999.5 with radius 1 reaches 100000.5 and is
  // refused.
  if (!withinReach(std::abs(centre.x) + radius) || !withinReach(std::abs(centre.y) + radius))
    throw std::invalid_argument("the circle reaches " +
                                numberText(std::max(std::abs(centre.x), std::abs(centre.y)) + radius) + kReach);
  ColliderShape shape;
  b2CircleShape& circle = shape.circles_.emplace_back();
  circle.m_p.Set(centre.x, centre.y);
  circle.m_radius = radius;
  return shape;
}

ColliderShape ColliderShape::box(const ColliderSettings& settings, const PlacementInBody& placement) {
  Vec2 half = settings.size / 2;
  if (!(half.x > 0) || !(half.y > 0))
    throw std::invalid_argument("size must be above 0 on both axes, got " + numberText(settings.size.x) + " x " +
                                numberText(settings.size.y));
  Vec2 o = settings.offset;
  // Counter-clockwise from the lower left; size 2 x 1 at offset (3, 0) gives (2, -0.5), (4, -0.5),
  // (4, 0.5), (2, 0.5).
  const Vec2 corners[] = {{o.x - half.x, o.y - half.y},
                          {o.x + half.x, o.y - half.y},
                          {o.x + half.x, o.y + half.y},
                          {o.x - half.x, o.y + half.y}};
  return outline(corners, 4, nullptr, placement);
}

// The points are moved by `offset` first when there is one (a box's corners have it already), then placed.
ColliderShape ColliderShape::outline(const Vec2* points, std::size_t count, const Vec2* offset,
                                     const PlacementInBody& placement) {
  const PlacementInBody::Turn turn = placement.turn();
  // A convex, Box2D-safe outline (every fragment, every box) goes to Box2D as it is, from the stack.
  geometry::Point few[geometry::kBox2DMaxVertices];
  geometry::Polygon many;
  geometry::Point* placed = few;
  if (count > geometry::kBox2DMaxVertices) {
    many.resize(count);
    placed = many.data();
  }
  for (std::size_t i = 0; i < count; ++i) {
    // The offset is added before placement, so it is placed along with the point as one position.
    Vec2 q = placement.apply(offset ? *offset + points[i] : points[i], turn);
    // A NaN would fail the reach test as well; testing for it first gives the message that fits.
    if (!finite(q)) throw std::invalid_argument("the outline has a point that is not finite");
    if (!withinReach(q))
      throw std::invalid_argument("the outline has a point " + numberText(std::max(std::abs(q.x), std::abs(q.y))) +
                                  kReach);
    placed[i] = {q.x, q.y};
  }
  ColliderShape shape;
  const std::span<const geometry::Point> outline(placed, count);
  if (geometry::isBox2DSafe(outline)) {
    setSafePolygon(shape.polygons_.emplace_back(), outline);
    return shape;
  }
  std::vector<geometry::Polygon> pieces = geometry::convexDecomposition({outline.begin(), outline.end()});
  // All pieces are checked before any is added, so one bad piece refuses the whole collider
  // instead of leaving it with a gap.
  for (const auto& piece : pieces)
    if (!geometry::isBox2DSafe(piece))
      throw std::invalid_argument("the outline splits into a piece too small or thin for physics");
  shape.polygons_.reserve(pieces.size());
  for (const auto& piece : pieces) setSafePolygon(shape.polygons_.emplace_back(), piece);
  return shape;
}

// The pointers lead into this object's own storage, which holds a single shape inline, so they do
// not follow a copy or move of it.
std::vector<const b2Shape*> ColliderShape::shapes() const {
  std::vector<const b2Shape*> all;
  forEachShape([&all](const b2Shape& s) { all.push_back(&s); });
  return all;
}

}  // namespace sg
