#include "engine/geometry/Cuts.h"

#include "engine/geometry/ConvexDecomposition.h"
#include "tests/engine/geometry/CoverCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace sg::geometry {
namespace {

using testing::expectSafeExactCover;
using testing::seededUniform;

using Cut = CutPieces (*)(const std::vector<Polygon>&, const std::vector<Point>&);

struct NamedCut {
    const char* name;
    Cut cut;
};

const NamedCut kCuts[] = {{"Triangle", &triangleCut}, {"Voronoi", &voronoiCut}};

std::string cutName(const ::testing::TestParamInfo<NamedCut>& info) {
    return info.param.name;
}

const Polygon kBox{{-0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {-0.5f, 1}};

Polygon hexagon(float radius) {
    Polygon polygon;
    for (int i = 0; i < 6; ++i) {
        polygon.push_back({float(radius * std::cos(M_PI * i / 3)), float(radius * std::sin(M_PI * i / 3))});
    }
    return polygon;
}

std::vector<Polygon> lShapeParts() {
    return convexDecomposition({{0, 0}, {1.5f, 0}, {1.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.5f}, {0, 1.5f}});
}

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
    EXPECT_GE(result.pieces.size(), 20u);
    expectSafeExactCover(result.pieces, parts, coverTolerance(parts, result));
}

TEST_P(EveryCut, CuttingATrianglePieceAgainStaysSafeAndTilesIt) {
    const CutPieces first = triangleCut({kBox}, extraPointsFor({kBox}, 20, 11));
    for (std::size_t i = 0; i < first.pieces.size(); ++i) {
        const std::vector<Polygon> parts{first.pieces[i]};
        const CutPieces again = GetParam().cut(parts, extraPointsFor(parts, 20, unsigned(100 + i)));
        ASSERT_FALSE(again.pieces.empty());
        expectSafeExactCover(again.pieces, parts, coverTolerance(parts, again));
    }
}

TEST_P(EveryCut, RejectsAnOutlinePartBox2DWouldNotTake) {
    EXPECT_THROW(GetParam().cut({kBox, {{0, 0}, {1, 0}, {2, 0}}}, {}), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Cuts, EveryCut, ::testing::ValuesIn(kCuts), cutName);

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
    expectSafeExactCover(result.pieces, {kBox}, 1e-6);
}

// (3, 3) lies outside the box, (0, 0.005) too near (0, 0), (0.495, 0.5) too near an edge for a
// triangle corner: each adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cuts, FixedPoints,
    ::testing::Values(FixedPointsCase{"TriangleOfTheBoxAlone", &triangleCut, {}, 2},
                      FixedPointsCase{"VoronoiOfTheBoxAlone", &voronoiCut, {}, 4},
                      FixedPointsCase{"TriangleWithOneUsablePoint", &triangleCut, {{3, 3}, {0, 0}, {0, 0.005f}}, 4},
                      FixedPointsCase{"TriangleIgnoresAPointNearAnEdge", &triangleCut, {{0.495f, 0.5f}}, 2},
                      FixedPointsCase{"VoronoiWithOneUsablePoint", &voronoiCut, {{3, 3}, {0, 0}, {0, 0.005f}}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct OutlineCase {
    const char* name;
    std::vector<Polygon> parts;
};

class ManySeeds : public ::testing::TestWithParam<OutlineCase> {};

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
        EXPECT_LT(dropped / 200.0, 1e-4 * outlineArea) << cut.name << " cut drops too much on average";
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, ManySeeds,
                         ::testing::Values(OutlineCase{"Box", {kBox}}, OutlineCase{"Hexagon", {hexagon(0.6f)}},
                                           OutlineCase{"LShape", lShapeParts()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScatterPoints, DrawsXThenYOfEachPointFromTheGenerator) {
    const float draws[] = {0.25f, 0.5f, 0.0f, 0.75f};
    int next = 0;
    const std::vector<Point> points = scatterPoints({{-1, 2}, {3, 4}}, 2, [&] { return draws[next++]; });
    EXPECT_EQ(points, (std::vector<Point>{{0, 3}, {-1, 3.5f}}));
}

} // namespace
} // namespace sg::geometry
