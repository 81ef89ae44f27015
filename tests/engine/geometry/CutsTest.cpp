/*
 * Runs the triangle and Voronoi cuts on small outlines and checks that the pieces are Box2D-safe
 * and tile the outline. Outlines are lists of convex parts; most tests scatter seeded points over
 * the parts' bounding box, pass both to a cut, and hand the result to expectSafeExactCover. The
 * tolerance there grows with the area a cut reports as dropped, so the tests that repeat cuts over
 * many seeds also add up that area and bound it separately. Fixed point sets pin exact piece
 * counts, and the last test pins how scatterPoints uses its generator.
 */
#include "engine/geometry/Cuts.h"

#include "engine/geometry/ConvexDecomposition.h"
#include "tests/engine/geometry/CoverCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <tuple>

namespace sg::geometry {
namespace {

using testing::expectSafeExactCover;
using testing::seededUniform;

using Cut = CutPieces (*)(const std::vector<Polygon>&, const std::vector<Point>&);

// The name ends up in test names and failure messages, so it must hold only characters GoogleTest
// accepts in a test name: letters, digits and underscores.
struct NamedCut {
  const char* name;
  Cut cut;
};

// EveryCut, both sides of FurtherPass and the loop in ManySeeds all draw on this table, so a cut
// added here is covered by all three.
const NamedCut kCuts[] = {{"Triangle", &triangleCut}, {"Voronoi", &voronoiCut}};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NamedCut; without it a failure would show the struct's raw bytes.
void PrintTo(const NamedCut& cut, std::ostream* out) { *out << cut.name << " cut"; }

std::string cutName(const ::testing::TestParamInfo<NamedCut>& info) { return info.param.name; }

// Counter-clockwise, 1 m by 2 m, so its area is 2 m² and coverTolerance allows 2e-4 m² before any
// dropped area.
const Polygon kBox{{-0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {-0.5f, 1}};

// Corners go counter-clockwise in steps of 60 degrees from (radius, 0). The angles are computed in
// double and narrowed to float only at the end.
Polygon hexagon(float radius) {
  Polygon polygon;
  for (int i = 0; i < 6; ++i) {
    polygon.push_back({float(radius * std::cos(M_PI * i / 3)), float(radius * std::sin(M_PI * i / 3))});
  }
  return polygon;
}

// The L has an inward corner at (0.5, 0.5), so it has to be split into convex parts first. Its
// area is 1.5 × 0.5 + 0.5 × 1 = 1.25 m².
std::vector<Polygon> lShapeParts() {
  return convexDecomposition({{0, 0}, {1.5f, 0}, {1.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.5f}, {0, 1.5f}});
}

// The points fill the bounding box, not the outline. For the L that box is 2.25 m² against 1.25 m²
// of outline, so a good share of the points falls outside and the cut has to cope with them.
std::vector<Point> extraPointsFor(const std::vector<Polygon>& parts, int count, unsigned seed) {
  std::vector<Point> corners;
  for (const Polygon& part : parts) {
    corners.insert(corners.end(), part.begin(), part.end());
  }
  return scatterPoints(boundingBox(corners), count, seededUniform(seed));
}

// Area the pieces may miss: 1e-4 of the outline, plus what the cut says it dropped.
double coverTolerance(const std::vector<Polygon>& parts, const CutPieces& result) {
  return 1e-4 * testing::totalArea(parts) + result.droppedArea;
}

class EveryCut : public ::testing::TestWithParam<NamedCut> {};

TEST_P(EveryCut, TwentyExtraPointsCutTheBoxIntoSafePiecesThatTileIt) {
  const std::vector<Polygon> parts{kBox};
  const CutPieces result = GetParam().cut(parts, extraPointsFor(parts, 20, 7));
  // Guards against a cut that ignores its extra points: the box alone gives only 2 triangles or 4
  // Voronoi cells, which would tile it just as well.
  EXPECT_GE(result.pieces.size(), 20u);
  expectSafeExactCover(result.pieces, parts, coverTolerance(parts, result));
}

TEST_P(EveryCut, RejectsAnOutlinePartBox2DWouldNotTake) {
  // The second part has its three corners on one line and so no area. The valid box before it must
  // not hide it.
  EXPECT_THROW(GetParam().cut({kBox, {{0, 0}, {1, 0}, {2, 0}}}, {}), std::invalid_argument);
}

TEST_P(EveryCut, AnEmptyOutlineGivesNoPieces) { EXPECT_TRUE(GetParam().cut({}, {{0, 0}}).pieces.empty()); }

INSTANTIATE_TEST_SUITE_P(Cuts, EveryCut, ::testing::ValuesIn(kCuts), cutName);

// A further pass: every piece of a first cut is cut again with 20 points of its own. The pieces
// passed in are small and often thin, and their cuts leave few sites, which is where covering the
// part relies most on the cut's own repairs.
class FurtherPass : public ::testing::TestWithParam<std::tuple<NamedCut, NamedCut>> {};

TEST_P(FurtherPass, CuttingEveryPieceAgainStaysSafeAndTilesIt) {
  const auto& [first, again] = GetParam();
  double dropped = 0.0;
  double cutArea = 0.0;
  for (unsigned seed = 1; seed <= 10; ++seed) {
    const CutPieces pieces = first.cut({kBox}, extraPointsFor({kBox}, 20, seed));
    for (std::size_t i = 0; i < pieces.pieces.size(); ++i) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", piece " + std::to_string(i));
      const std::vector<Polygon> parts{pieces.pieces[i]};
      // Gives each piece its own points: piece 3 of seed 2 uses seed 2003. Seeds stay distinct
      // while a first cut gives fewer than 1000 pieces.
      const CutPieces finer = again.cut(parts, extraPointsFor(parts, 20, seed * 1000 + unsigned(i)));
      // The cover check alone could accept an empty result, because a cut that reported the whole
      // part as dropped would raise its own tolerance by that much.
      ASSERT_FALSE(finer.pieces.empty());
      expectSafeExactCover(finer.pieces, parts, coverTolerance(parts, finer));
      dropped += finer.droppedArea;
      cutArea += area(parts[0]);
    }
  }
  // Bounds what coverTolerance forgives. Ten first cuts of a 2 m² box give about 20 m² to cut
  // again, so about 2e-5 m² may be dropped in total.
  EXPECT_LT(dropped, 1e-6 * cutArea);
}

INSTANTIATE_TEST_SUITE_P(Cuts, FurtherPass, ::testing::Combine(::testing::ValuesIn(kCuts), ::testing::ValuesIn(kCuts)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "Then" + std::get<1>(info.param).name;
                         });

// The expected count follows from the usable points. A triangulated box has 2 triangles, and 4
// with one inner point; Voronoi gives one piece per site, so 4 corners and one inner point make 5.
struct FixedPointsCase {
  const char* name;
  Cut cut;
  std::vector<Point> extraPoints;
  std::size_t pieces;
};

class FixedPoints : public ::testing::TestWithParam<FixedPointsCase> {};

TEST_P(FixedPoints, UseTheOutlinePointsAndOnlyTheUsableExtraPoints) {
  const CutPieces result = GetParam().cut({kBox}, GetParam().extraPoints);
  EXPECT_EQ(result.pieces.size(), GetParam().pieces);
  // A fixed tolerance, without droppedArea: here a cut may not excuse a gap by reporting it.
  expectSafeExactCover(result.pieces, {kBox}, 1e-6);
}

// (3, 3) lies outside the box, (0, 0.005) too near (0, 0), (0.495, 0.5) too near an edge for a
// triangle corner: each adds nothing. The three grazing points share a circle whose centre, a
// corner of their cells, lies 3 mm inside the box's right edge.
INSTANTIATE_TEST_SUITE_P(
    Cuts, FixedPoints,
    ::testing::Values(FixedPointsCase{"TriangleOfTheBoxAlone", &triangleCut, {}, 2},
                      FixedPointsCase{"VoronoiOfTheBoxAlone", &voronoiCut, {}, 4},
                      FixedPointsCase{"TriangleWithOneUsablePoint", &triangleCut, {{3, 3}, {0, 0}, {0, 0.005f}}, 4},
                      FixedPointsCase{"TriangleIgnoresAPointNearAnEdge", &triangleCut, {{0.495f, 0.5f}}, 2},
                      FixedPointsCase{"VoronoiWithOneUsablePoint", &voronoiCut, {{3, 3}, {0, 0}, {0, 0.005f}}, 5},
                      FixedPointsCase{"VoronoiCornerGrazingAnEdgeKeepsEverySite",
                                      &voronoiCut,
                                      {{0.277604f, 0.119856f}, {0.277604f, -0.119856f}, {0.5f, 0.249982f}},
                                      7}),
    [](const auto& info) { return std::string(info.param.name); });

struct PartsOutlineCase {
  const char* name;
  std::vector<Polygon> parts;
};

class ManySeeds : public ::testing::TestWithParam<PartsOutlineCase> {};

TEST_P(ManySeeds, EveryCutOfEverySeedIsSafeAndTilesTheOutline) {
  const std::vector<Polygon>& parts = GetParam().parts;
  const double outlineArea = testing::totalArea(parts);
  for (const NamedCut& cut : kCuts) {
    double dropped = 0.0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE(std::string(cut.name) + " cut, seed " + std::to_string(seed));
      const CutPieces result = cut.cut(parts, extraPointsFor(parts, 20, seed));
      expectSafeExactCover(result.pieces, parts, coverTolerance(parts, result));
      dropped += result.droppedArea;
    }
    // A single seed may drop more, since its tolerance includes the drop; the mean over the 200
    // seeds may not. For the box the limit is 2e-4 m² per cut.
    EXPECT_LT(dropped / 200.0, 1e-4 * outlineArea) << cut.name << " cut drops too much on average";
  }
}

INSTANTIATE_TEST_SUITE_P(Cuts, ManySeeds,
                         ::testing::Values(PartsOutlineCase{"Box", {kBox}},
                                           PartsOutlineCase{"Hexagon", {hexagon(0.6f)}},
                                           PartsOutlineCase{"LShape", lShapeParts()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each draw is scaled to the box: x = -1 + 0.25 × 4 = 0 and y = 2 + 0.5 × 2 = 3, then -1 and 2 +
// 0.75 × 2 = 3.5. Drawing y first would make the first point (1, 2.5), so a change of order, which
// would alter every seeded layout, fails here.
TEST(ScatterPoints, DrawsXThenYOfEachPointFromTheGenerator) {
  const float draws[] = {0.25f, 0.5f, 0.0f, 0.75f};
  int next = 0;
  const std::vector<Point> points = scatterPoints({{-1, 2}, {3, 4}}, 2, [&] { return draws[next++]; });
  EXPECT_EQ(points, (std::vector<Point>{{0, 3}, {-1, 3.5f}}));
}

}  // namespace
}  // namespace sg::geometry
