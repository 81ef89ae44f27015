#pragma once

// Independent checks of how pieces cover an outline: Boost.Polygon's boolean operations on a
// 10 nm integer grid, so that they share no code with what they check. Boost.Polygon is compiled
// once, in tests/support/CoverCheck.cpp, not in every test that uses these checks.

#include "engine/geometry/Box2DSafe.h"
#include "engine/geometry/Polygon.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace sg::geometry::testing {

double totalArea(const std::vector<Polygon>& polygons);

/// Area covered by more than one polygon.
double overlapArea(const std::vector<Polygon>& polygons);

/// Area of the pieces outside the outline made of `parts`.
double areaOutside(const std::vector<Polygon>& pieces, const std::vector<Polygon>& parts);

/// Every piece Box2D-safe, none overlapping another or sticking out of the outline, and their
/// total area the outline's within `tolerance` m².
void expectSafeExactCover(const std::vector<Polygon>& pieces, const std::vector<Polygon>& parts, double tolerance);

/// A reproducible source of uniform numbers in [0, 1), as the engine's seeded generator gives.
inline std::function<float()> seededUniform(unsigned seed) {
  return [engine = std::mt19937(seed)]() mutable { return float(engine() >> 8) * 0x1p-24f; };
}

}  // namespace sg::geometry::testing
