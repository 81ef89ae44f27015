/*
 * Runs tables of polygons, with lengths in metres, through the check for what Box2D accepts, the
 * cleaner that repairs an outline or gives it up, and the splitter that cuts it into pieces.
 * Unsafe outlines must fail the check and then come back either repaired or as nullopt, while safe
 * ones must come back unchanged. Split pieces must cover their source polygon. Pairs of cases just
 * either side of a limit pin down the least thickness, spacing and area.
 */
#include "engine/geometry/Box2DSafe.h"

#include "tests/engine/geometry/CoverCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace sg::geometry {
namespace {

// Points run anticlockwise from (radius, 0), the winding that the safe cases use. Angles stay in
// double and are rounded only when stored.
Polygon regularPolygon(int count, float radius) {
  Polygon polygon;
  for (int i = 0; i < count; ++i) {
    const double angle = 2.0 * M_PI * i / count;
    polygon.push_back({float(radius * std::cos(angle)), float(radius * std::sin(angle))});
  }
  return polygon;
}

Polygon rectangle(float width, float height) { return {{0, 0}, {width, 0}, {width, height}, {0, height}}; }

struct UnsafeCase {
  const char* name;
  Polygon polygon;
  // When set, the number of points left after cleaning.
  std::optional<std::size_t> cleanedPoints;  ///< nullopt: cleanConvex rejects it
};

class UnsafePolygon : public ::testing::TestWithParam<UnsafeCase> {};

TEST_P(UnsafePolygon, IsRejectedAndCleanedOnlyWhenSomethingValidRemains) {
  const UnsafeCase& c = GetParam();
  EXPECT_FALSE(isBox2DSafe(c.polygon));
  const std::optional<Polygon> cleaned = cleanConvex(c.polygon);
  // Has to stop the test on a mismatch, since the count is dereferenced below.
  ASSERT_EQ(cleaned.has_value(), c.cleanedPoints.has_value());
  if (cleaned) {
    EXPECT_EQ(cleaned->size(), *c.cleanedPoints);
    // Cleaning also turns a clockwise outline anticlockwise, hence the signed area.
    EXPECT_GT(signedArea(*cleaned), 0.0);
    // In the three-millimetre case the outline covers 1.0015 m², and 1 m² once the point at 1.003
    // is gone: a change of 0.0015, within the tolerance.
    EXPECT_NEAR(area(*cleaned), area(c.polygon), 2e-3);  // welding moves a few mm²
    // Cleaning doesn't limit the number of points: the nine-sided polygon keeps all nine and stays
    // unsafe until it is split.
    EXPECT_EQ(isBox2DSafe(*cleaned), cleaned->size() <= kBox2DMaxVertices);
  }
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// WindsTwice is a five-pointed star that turns left by 144° at each corner, 720° in all, so
// looking only at the direction of the turns would take it for convex. JustUnderTheLeastThickness
// is the closest value below the limit; the limit itself is among the safe cases, which makes it
// inclusive.
INSTANTIATE_TEST_SUITE_P(
    Box2DSafe, UnsafePolygon,
    ::testing::Values(UnsafeCase{"RepeatedPoint", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 4},
                      UnsafeCase{"PointsThreeMillimetresApart", {{0, 0}, {1, 0}, {1.003f, 0}, {1, 1}, {0, 1}}, 4},
                      UnsafeCase{"LastPointOnFirst", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.001f, 0.001f}}, 4},
                      UnsafeCase{"CollinearMidpoint", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, 4},
                      UnsafeCase{"NearlyCollinearMidpoint", {{0, 0}, {0.5f, -0.00005f}, {1, 0}, {1, 1}, {0, 1}}, 4},
                      UnsafeCase{"AllOnOneLine", {{0, 0}, {1, 0}, {2, 0}}, std::nullopt},
                      UnsafeCase{"Clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 4},
                      UnsafeCase{"NinePoints", regularPolygon(9, 0.5f), 9},
                      UnsafeCase{"SliverOneMetreByOneMillimetre", rectangle(1, 0.001f), std::nullopt},
                      UnsafeCase{"ThinnerThanFiveMillimetres", rectangle(1, 0.0049f), std::nullopt},
                      UnsafeCase{"JustUnderTheLeastThickness", rectangle(1, std::nextafter(kMinThickness, 0.0f)),
                                 std::nullopt},
                      UnsafeCase{"NotConvex", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, std::nullopt},
                      UnsafeCase{"WindsTwice",
                                 {{1, 0}, {-0.809f, 0.588f}, {0.309f, -0.951f}, {0.309f, 0.951f}, {-0.809f, -0.588f}},
                                 std::nullopt},
                      UnsafeCase{"SpikeBackToAPoint", {{0, 0}, {1, 0}, {1, 1}, {2, 2}, {1, 1}, {0, 1}}, std::nullopt},
                      UnsafeCase{"NotFinite", {{0, 0}, {1, 0}, {kNaN, 1}, {0, 1}}, std::nullopt},
                      UnsafeCase{"TwoPoints", {{0, 0}, {1, 0}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class SafePolygon : public ::testing::TestWithParam<Polygon> {};

TEST_P(SafePolygon, PassesAndIsLeftAsItIs) {
  EXPECT_TRUE(isBox2DSafe(GetParam()));
  // Exact equality: neither the starting point nor a single coordinate may change.
  EXPECT_EQ(cleanConvex(GetParam()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Box2DSafe, SafePolygon,
                         ::testing::Values(rectangle(1, 2), Polygon{{0, 0}, {1, 0}, {0, 1}}, regularPolygon(8, 0.5f),
                                           rectangle(1, 0.0051f), rectangle(1, kMinThickness), rectangle(0.01f, 0.01f),
                                           Polygon{{0, 0}, {0.0051f, 0}, {0.0051f, 1}, {0, 1}}));

TEST(Box2DSafe, PointsCloserThanTheLeastSpacingAreUnsafeEvenWhenConvex) {
  // The last two corners are about 4.2 mm apart (3 mm along each axis), and cleaning merges them
  // into one, leaving four.
  const Polygon closeCorners{{0, 0}, {1, 0}, {1, 1}, {0.003f, 1}, {0, 0.997f}};
  EXPECT_FALSE(isBox2DSafe(closeCorners));
  EXPECT_EQ(cleanConvex(closeCorners)->size(), 4u);
}

TEST(Box2DSafe, CleaningDropsWhatIsSafeButSmallerThanTheLeastArea) {
  // Its area is 0.000064 m². The least area is a rule of the cleaner alone, so the check passes
  // it, and a limit of 0 lets it through cleaning.
  const Polygon small = rectangle(0.008f, 0.008f);
  EXPECT_TRUE(isBox2DSafe(small));
  EXPECT_FALSE(cleanConvex(small).has_value());
  EXPECT_EQ(cleanConvex(small, kMinVertexSpacing, 0.0f), small);
}

class SplitPolygon : public ::testing::TestWithParam<Polygon> {};

TEST_P(SplitPolygon, GivesSafePiecesThatTileIt) {
  const std::vector<Polygon> pieces = splitToBox2DPieces(GetParam());
  ASSERT_FALSE(pieces.empty());
  // The tolerance grows with the area, so small and large polygons are held to the same relative
  // precision.
  testing::expectSafeExactCover(pieces, {GetParam()}, 1e-6 * area(GetParam()));
}

// Six points need no cut, nine are one too many, and the twelve-sided polygon of 5 cm radius has
// edges of only about 26 mm.
INSTANTIATE_TEST_SUITE_P(Box2DSafe, SplitPolygon,
                         ::testing::Values(regularPolygon(6, 1), regularPolygon(9, 0.5f), regularPolygon(20, 1),
                                           regularPolygon(64, 2), regularPolygon(12, 0.05f)));

TEST(Box2DSafe, SplittingAPolygonOfAtMostEightPointsKeepsItWhole) {
  EXPECT_EQ(splitToBox2DPieces(regularPolygon(8, 1)), std::vector<Polygon>{regularPolygon(8, 1)});
}

// An outline that cleaning rejects gives an empty list, so callers must be ready for no pieces at
// all.
TEST(Box2DSafe, SplittingWhatCannotBeCleanedGivesNoPieces) {
  EXPECT_TRUE(splitToBox2DPieces(rectangle(1, 0.001f)).empty());
}

}  // namespace
}  // namespace sg::geometry
