#pragma once

#include <cmath>
#include <vector>

namespace sg::geometry {

/// A point in metres, in whatever frame the caller works in (usually an object's own frame).
struct Point {
  float x;
  float y;

  friend bool operator==(const Point&, const Point&) = default;
};

/// A closed outline, counter-clockwise, last point joined to the first (not repeated).
using Polygon = std::vector<Point>;

/// An axis-aligned box in metres.
struct Box {
  Point min;
  Point max;
};

/// Twice the signed area of triangle (o, a, b) in m², positive when it turns left; computed in
/// double so that the predicates built on it hold for float input.
inline double cross(Point o, Point a, Point b) {
  return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

/// Distance between two points in metres.
inline double distance(Point a, Point b) {
  const double dx = double(a.x) - b.x;
  const double dy = double(a.y) - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

/// Signed area in m², positive for a counter-clockwise outline.
double signedArea(const Polygon& polygon);

/// Area in m² of an outline of either winding.
float area(const Polygon& polygon);

/// Centre of mass of the enclosed area (uniform density) and that area in m², as area() gives
/// it, from one walk round the outline; the outline must enclose some area.
struct AreaAndCentroid {
  float area;
  Point centroid;
};
inline AreaAndCentroid areaAndCentroid(const Polygon& polygon) {
  // Fan from the first vertex, so that large coordinates lose no precision; the sum of the
  // weights is the one signedArea makes.
  const Point origin = polygon.front();
  double twiceArea = 0.0;
  double sumX = 0.0;
  double sumY = 0.0;
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    const double weight = cross(origin, polygon[i], polygon[i + 1]);
    twiceArea += weight;
    sumX += weight * ((double(polygon[i].x) - origin.x) + (double(polygon[i + 1].x) - origin.x));
    sumY += weight * ((double(polygon[i].y) - origin.y) + (double(polygon[i + 1].y) - origin.y));
  }
  return {float(std::abs(0.5 * twiceArea)),
          {float(origin.x + sumX / (3.0 * twiceArea)), float(origin.y + sumY / (3.0 * twiceArea))}};
}

/// Centre of mass of the enclosed area alone.
inline Point centroid(const Polygon& polygon) { return areaAndCentroid(polygon).centroid; }

/// Smallest box around the points; the points must not be empty.
Box boundingBox(const std::vector<Point>& points);

/// True when two boxes overlap or touch, after growing `a` by `margin` metres on every side.
bool boxesMeet(const Box& a, const Box& b, float margin);

}  // namespace sg::geometry
