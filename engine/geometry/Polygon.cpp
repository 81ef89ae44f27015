/*
 * Sums a signed triangle fan to get outline areas, and builds and compares the boxes that let
 * callers skip costlier geometry.
 */
#include "engine/geometry/Polygon.h"

#include <algorithm>
#include <cmath>

namespace sg::geometry {

double signedArea(const Polygon& polygon) {
  double twiceArea = 0.0;
  // Written as i + 1 < size() because size() - 1 would wrap on an empty polygon; fewer than three
  // points give 0.
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    twiceArea += cross(polygon[0], polygon[i], polygon[i + 1]);
  }
  return 0.5 * twiceArea;
}

float area(const Polygon& polygon) { return float(std::abs(signedArea(polygon))); }

Box boundingBox(const std::vector<Point>& points) {
  Box box{points.front(), points.front()};
  for (const Point& p : points) {
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

bool boxesMeet(const Box& a, const Box& b, float margin) {
  // Bounds are inclusive: a.max.x = 1 with margin 0.5 still meets b.min.x = 1.5 along x.
  return a.min.x - margin <= b.max.x && b.min.x <= a.max.x + margin && a.min.y - margin <= b.max.y &&
         b.min.y <= a.max.y + margin;
}

}  // namespace sg::geometry
