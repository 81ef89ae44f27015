/*
 * Checks the splitting of a simple outline, concave or convex, into convex pieces that Box2D
 * accepts. Good outlines are decomposed and the pieces handed to the separate cover check, which
 * compares them with the outline. Bad outlines must instead raise InvalidOutline, whose text and
 * vertex index tell where the fault lies.
 */
#include "engine/geometry/ConvexDecomposition.h"

#include "tests/engine/geometry/CoverCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace sg::geometry {
namespace {

using ::testing::HasSubstr;

// Even points lie on the outer radius and odd ones on the inner, counter-clockwise from (outer,
// 0). With equal radii the result is a regular polygon of 2 * tips points, which is how the
// hexagon below is made.
Polygon star(int tips, float outer, float inner) {
  Polygon polygon;
  for (int i = 0; i < 2 * tips; ++i) {
    const double angle = M_PI * i / tips;
    const float radius = i % 2 == 0 ? outer : inner;
    polygon.push_back({float(radius * std::cos(angle)), float(radius * std::sin(angle))});
  }
  return polygon;
}

// A 12-point ring whose every other point is pulled in: six notches.
Polygon notchedTwelveGon() { return star(6, 1.0f, 0.7f); }

// Takes its argument by value, so the caller's outline keeps its own order.
Polygon reversed(Polygon polygon) {
  std::reverse(polygon.begin(), polygon.end());
  return polygon;
}

struct OutlineCase {
  const char* name;
  Polygon outline;
};

class ConcaveOutline : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(ConcaveOutline, BecomesSafeConvexPiecesThatTileIt) {
  const Polygon& outline = GetParam().outline;
  // Outlines may be given in either direction, so each is tried as written and reversed. The
  // braced list holds copies that live until the loop ends.
  for (const Polygon& winding : {outline, reversed(outline)}) {
    const std::vector<Polygon> pieces = convexDecomposition(winding);
    // A convex piece cannot fill a concave outline, so a single piece here would mean that a notch
    // was covered over or an area left out.
    EXPECT_GT(pieces.size(), 1u);
    testing::expectSafeExactCover(pieces, {winding}, 1e-6 * area(winding));
  }
}

INSTANTIATE_TEST_SUITE_P(ConvexDecomposition, ConcaveOutline,
                         ::testing::Values(OutlineCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
                                           OutlineCase{"FivePointedStar", star(5, 1.0f, 0.4f)},
                                           OutlineCase{"NotchedTwelveGon", notchedTwelveGon()},
                                           OutlineCase{"Comb",
                                                       {{0, 0},
                                                        {3, 0},
                                                        {3, 2},
                                                        {2.5f, 2},
                                                        {2.5f, 0.5f},
                                                        {2, 0.5f},
                                                        {2, 2},
                                                        {1, 2},
                                                        {1, 0.5f},
                                                        {0.5f, 0.5f},
                                                        {0.5f, 2},
                                                        {0, 2}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConvexDecomposition, ConvexOutlineOfUpToEightPointsStaysOnePiece) {
  const Polygon hexagon = star(3, 1.0f, 1.0f);
  EXPECT_EQ(convexDecomposition(hexagon).size(), 1u);
}

TEST(ConvexDecomposition, StraightAndRepeatedPointsAreTidiedAway) {
  // The second (1, 0) is a repeat, (1, 0) and (1, 1) lie on straight sides, and the last point is
  // 2 mm from the first. Of the eight points only the corners (0, 0), (2, 0), (2, 1) and (0, 1)
  // are needed.
  const Polygon box{{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 0.002f}};
  const std::vector<Polygon> pieces = convexDecomposition(box);
  // An ASSERT, since the next line indexes the first piece.
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].size(), 4u);
}

// The message is a fragment that the error text must contain, and vertexIndex counts from 0 in the
// outline as given, before any points are tidied away.
struct BadOutlineCase {
  const char* name;
  Polygon outline;
  const char* message;
  std::size_t vertexIndex;
};

class BadOutline : public ::testing::TestWithParam<BadOutlineCase> {};

TEST_P(BadOutline, IsRejectedWithWhatAndWhere) {
  const BadOutlineCase& c = GetParam();
  try {
    convexDecomposition(c.outline);
    // Reached only when nothing was thrown. An exception of another type is not caught below and
    // fails the test as well.
    FAIL() << "no error for " << c.name;
  } catch (const InvalidOutline& error) {
    EXPECT_THAT(error.what(), HasSubstr(c.message));
    EXPECT_EQ(error.vertexIndex(), c.vertexIndex);
  }
}

// For crossing edges the index is the start of the first edge. In LoopThroughItself, edges 3-4 and
// 5-6 both cross edge 0-1, and the earlier pair is the one reported. TwoDistinctPoints has three
// points, but two are 1 mm apart and count as one. In NearlyPinched nothing touches: point 3 is 1
// mm above edge 0-1, leaving a strip too narrow for a piece, so the error names the three points
// around it.
INSTANTIATE_TEST_SUITE_P(
    ConvexDecomposition, BadOutline,
    ::testing::Values(
        BadOutlineCase{"BowTie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, "outline edge 0-1 crosses or touches edge 2-3", 0},
        BadOutlineCase{"LoopThroughItself",
                       {{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}},
                       "outline edge 0-1 crosses or touches edge 3-4",
                       0},
        BadOutlineCase{"PointOnAnotherEdge",
                       {{0, 0}, {2, 0}, {2, 1}, {1, 0}, {0, 1}},
                       "outline edge 0-1 crosses or touches edge 2-3",
                       0},
        BadOutlineCase{
            "FoldsBack", {{0, 0}, {2, 0}, {2, 1}, {2, 3}, {2, 2}, {0, 2}}, "folds back on itself at point 3", 3},
        BadOutlineCase{"AllOnOneLine", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, "encloses no area", 0},
        BadOutlineCase{"TwoDistinctPoints", {{0, 0}, {1, 0}, {1.001f, 0}}, "has 2 distinct points", 0},
        BadOutlineCase{"NotFinite", {{0, 0}, {1, 0}, {1, INFINITY}}, "point 2 is not a finite number", 2},
        BadOutlineCase{"TooThin", {{0, 0}, {1, 0}, {1.01f, 0.003f}, {0.01f, 0.003f}}, "too thin for Box2D", 3},
        BadOutlineCase{"NearlyPinched", {{0, 0}, {2, 0}, {2, 3}, {1, 0.001f}, {0, 3}}, "between points 0, 1, 3", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sg::geometry
