#include "tests/engine/geometry/CoverCheck.h"

#include <boost/polygon/polygon.hpp>

#include <cmath>

namespace sg::geometry::testing {

namespace {

using GridSet = boost::polygon::polygon_set_data<int>;

constexpr double kGridPerMetre = 1e8;

boost::polygon::polygon_data<int> onGrid(const Polygon& polygon) {
  std::vector<boost::polygon::point_data<int>> points;
  for (const Point& p : polygon) {
    points.emplace_back(int(std::lround(p.x * kGridPerMetre)), int(std::lround(p.y * kGridPerMetre)));
  }
  return {points.begin(), points.end()};
}

GridSet unionOf(const std::vector<Polygon>& polygons) {
  using namespace boost::polygon::operators;
  GridSet set;
  for (const Polygon& p : polygons) {
    set |= onGrid(p);
  }
  return set;
}

double areaInSquareMetres(const GridSet& set) {
  return double(boost::polygon::area(set)) / (kGridPerMetre * kGridPerMetre);
}

}  // namespace

double totalArea(const std::vector<Polygon>& polygons) {
  double sum = 0.0;
  for (const Polygon& p : polygons) {
    sum += area(p);
  }
  return sum;
}

/// Area covered by more than one polygon.
double overlapArea(const std::vector<Polygon>& polygons) {
  double sum = 0.0;
  for (const Polygon& p : polygons) {
    sum += std::abs(double(boost::polygon::area(onGrid(p)))) / (kGridPerMetre * kGridPerMetre);
  }
  return sum - areaInSquareMetres(unionOf(polygons));
}

/// Area of the pieces outside the outline made of `parts`.
double areaOutside(const std::vector<Polygon>& pieces, const std::vector<Polygon>& parts) {
  using namespace boost::polygon::operators;
  return areaInSquareMetres(unionOf(pieces) - unionOf(parts));
}

/// Every piece Box2D-safe, none overlapping another or sticking out of the outline, and their
/// total area the outline's within `tolerance` m².
void expectSafeExactCover(const std::vector<Polygon>& pieces, const std::vector<Polygon>& parts, double tolerance) {
  for (const Polygon& piece : pieces) {
    EXPECT_TRUE(isBox2DSafe(piece)) << "piece with " << piece.size() << " points at (" << piece[0].x << ", "
                                    << piece[0].y << ")";
  }
  EXPECT_NEAR(totalArea(pieces), totalArea(parts), tolerance);
  EXPECT_LT(overlapArea(pieces), tolerance);
  EXPECT_LT(areaOutside(pieces, parts), tolerance);
}

}  // namespace sg::geometry::testing
