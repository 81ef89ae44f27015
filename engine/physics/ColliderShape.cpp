#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/geometry/Box2DSafe.h"
#include "engine/geometry/ConvexDecomposition.h"
#include "engine/physics/NumberText.h"

namespace sg {

namespace {
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

std::vector<geometry::Polygon> convexPieces(const geometry::Polygon& outline) {
  if (geometry::isBox2DSafe(outline)) return {outline};
  std::vector<geometry::Polygon> pieces = geometry::convexDecomposition(outline);
  for (const auto& piece : pieces)
    if (!geometry::isBox2DSafe(piece))
      throw std::invalid_argument("the outline splits into a piece too small or thin for physics");
  return pieces;
}
}  // namespace

ColliderShape ColliderShape::build(const ColliderSettings& settings, const PlacementInBody& placement) {
  switch (settings.kind) {
    case ColliderKind::Circle:
      return circle(settings, placement);
    case ColliderKind::Box:
      return box(settings, placement);
    case ColliderKind::Polygon: {
      std::vector<Vec2> points;
      points.reserve(settings.points.size());
      for (Vec2 p : settings.points) points.push_back(settings.offset + p);
      return outline(points, placement);
    }
    case ColliderKind::Unknown:
      break;
  }
  throw std::invalid_argument("not a circle, box or polygon collider");
}

ColliderShape ColliderShape::circle(const ColliderSettings& settings, const PlacementInBody& placement) {
  float radius = settings.radius * std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
  Vec2 centre = placement.apply(settings.offset);
  if (!(radius > 0) || !std::isfinite(radius))
    throw std::invalid_argument("radius times scale must be above 0, got " + numberText(radius));
  if (!finite(centre)) throw std::invalid_argument("the centre is not a finite point");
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
  return outline({{o.x - half.x, o.y - half.y},
                  {o.x + half.x, o.y - half.y},
                  {o.x + half.x, o.y + half.y},
                  {o.x - half.x, o.y + half.y}},
                 placement);
}

ColliderShape ColliderShape::outline(const std::vector<Vec2>& points, const PlacementInBody& placement) {
  geometry::Polygon placed;
  placed.reserve(points.size());
  for (Vec2 p : points) {
    Vec2 q = placement.apply(p);
    if (!finite(q)) throw std::invalid_argument("the outline has a point that is not finite");
    placed.push_back({q.x, q.y});
  }
  ColliderShape shape;
  for (const auto& piece : convexPieces(placed)) {
    std::vector<b2Vec2> vertices;
    for (auto p : piece) vertices.emplace_back(p.x, p.y);
    shape.polygons_.emplace_back().Set(vertices.data(), static_cast<int32>(vertices.size()));
  }
  return shape;
}

std::vector<const b2Shape*> ColliderShape::shapes() const {
  std::vector<const b2Shape*> all;
  for (const auto& c : circles_) all.push_back(&c);
  for (const auto& p : polygons_) all.push_back(&p);
  return all;
}

}  // namespace sg
