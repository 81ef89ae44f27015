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

/// Centre of mass of the enclosed area (uniform density); the outline must enclose some area.
Point centroid(const Polygon& polygon);

/// Smallest box around the points; the points must not be empty.
Box boundingBox(const std::vector<Point>& points);

/// True when two boxes overlap or touch, after growing `a` by `margin` metres on every side.
bool boxesMeet(const Box& a, const Box& b, float margin);

}  // namespace sg::geometry
