#pragma once

// Independent checks of how pieces cover an outline: Boost.Polygon's boolean operations on a
// 10 nm integer grid, so that they share no code with what they check.

#include "engine/geometry/Box2DSafe.h"
#include "engine/geometry/Polygon.h"

#include <boost/polygon/polygon.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace sg::geometry::testing {

using GridSet = boost::polygon::polygon_set_data<int>;

constexpr double kGridPerMetre = 1e8;

inline boost::polygon::polygon_data<int> onGrid(const Polygon& polygon) {
    std::vector<boost::polygon::point_data<int>> points;
    for (const Point& p : polygon) {
        points.emplace_back(int(std::lround(p.x * kGridPerMetre)), int(std::lround(p.y * kGridPerMetre)));
    }
    return {points.begin(), points.end()};
}

inline GridSet unionOf(const std::vector<Polygon>& polygons) {
    using namespace boost::polygon::operators;
    GridSet set;
    for (const Polygon& p : polygons) {
        set |= onGrid(p);
    }
    return set;
}

inline double areaInSquareMetres(const GridSet& set) {
    return double(boost::polygon::area(set)) / (kGridPerMetre * kGridPerMetre);
}

inline double totalArea(const std::vector<Polygon>& polygons) {
    double sum = 0.0;
    for (const Polygon& p : polygons) {
        sum += area(p);
    }
    return sum;
}

/// Area covered by more than one polygon.
inline double overlapArea(const std::vector<Polygon>& polygons) {
    double sum = 0.0;
    for (const Polygon& p : polygons) {
        sum += std::abs(double(boost::polygon::area(onGrid(p)))) / (kGridPerMetre * kGridPerMetre);
    }
    return sum - areaInSquareMetres(unionOf(polygons));
}

/// Area of the pieces outside the outline made of `parts`.
inline double areaOutside(const std::vector<Polygon>& pieces, const std::vector<Polygon>& parts) {
    using namespace boost::polygon::operators;
    return areaInSquareMetres(unionOf(pieces) - unionOf(parts));
}

/// Every piece Box2D-safe, none overlapping another or sticking out of the outline, and their
/// total area the outline's within `tolerance` m².
inline void expectSafeExactCover(const std::vector<Polygon>& pieces, const std::vector<Polygon>& parts,
                                 double tolerance) {
    for (const Polygon& piece : pieces) {
        EXPECT_TRUE(isBox2DSafe(piece)) << "piece with " << piece.size() << " points at (" << piece[0].x << ", "
                                        << piece[0].y << ")";
    }
    EXPECT_NEAR(totalArea(pieces), totalArea(parts), tolerance);
    EXPECT_LT(overlapArea(pieces), tolerance);
    EXPECT_LT(areaOutside(pieces, parts), tolerance);
}

/// A reproducible source of uniform numbers in [0, 1), as the engine's seeded generator gives.
inline std::function<float()> seededUniform(unsigned seed) {
    return [engine = std::mt19937(seed)]() mutable { return float(engine() >> 8) * 0x1p-24f; };
}

} // namespace sg::geometry::testing
