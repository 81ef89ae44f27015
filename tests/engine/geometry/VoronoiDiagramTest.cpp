/*
 * Checks Voronoi cells and Delaunay triangles by the properties a correct result must have, not by
 * listing expected coordinates. Results are turned into plain polygons, then tested for
 * counter-clockwise winding, for gaps and for overlaps, which together show that they tile their
 * region. A separate test looks at corner indices, because welding shows in which cells share a
 * corner and hardly in the areas.
 */
#include "engine/geometry/VoronoiDiagram.h"

#include "tests/engine/geometry/CoverCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace sg::geometry {
namespace {

// Cells hold indices into the shared list voronoi.corners. This looks each index up and keeps the
// cell order, so polygon i still belongs to site i.
std::vector<Polygon> cellPolygons(const VoronoiCells& voronoi) {
  std::vector<Polygon> polygons;
  for (const CellRings::Ring cell : voronoi.cells) {
    Polygon polygon;
    for (std::size_t corner : cell) {
      polygon.push_back(voronoi.corners[corner]);
    }
    polygons.push_back(polygon);
  }
  return polygons;
}

struct SitesCase {
  const char* name;
  std::vector<Point> sites;
};

class FewSites : public ::testing::TestWithParam<SitesCase> {};

// The cut may leave only a few sites, bunched in one corner of the outline; their cells must
// still cover all of it.
TEST_P(FewSites, CellsTileTheWholeRegionFarBeyondTheSites) {
  const Box region{{-0.5f, -0.5f}, {0.5f, 0.5f}};
  const Polygon regionPolygon{region.min, {region.max.x, region.min.y}, region.max, {region.min.x, region.max.y}};
  const std::vector<Polygon> cells = cellPolygons(voronoiCells(GetParam().sites, region, kMinVertexSpacing));
  ASSERT_EQ(cells.size(), GetParam().sites.size());
  for (const Polygon& cell : cells) {
    // A positive signed area means the corners run counter-clockwise. It also rules out an empty
    // cell.
    EXPECT_GT(signedArea(cell), 0.0);
  }
  // The two checks need each other: the first finds parts of the region without a cell, the second
  // finds parts covered twice.
  EXPECT_LT(testing::areaOutside({regionPolygon}, cells), 1e-9);
  EXPECT_LT(testing::overlapArea(cells), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    VoronoiDiagram, FewSites,
    ::testing::Values(SitesCase{"OneSite", {{0.45f, 0.45f}}}, SitesCase{"TwoSites", {{0.4f, 0.4f}, {0.45f, 0.42f}}},
                      SitesCase{"ThreeOnALine", {{0.3f, 0.45f}, {0.35f, 0.45f}, {0.4f, 0.45f}}},
                      SitesCase{"FiveAround",
                                {{0.4f, 0.4f}, {0.45f, 0.4f}, {0.45f, 0.45f}, {0.4f, 0.45f}, {0.42f, 0.43f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VoronoiDiagram, CornersOfAnEdgeShorterThanTheWeldDistanceBecomeOneSharedCorner) {
  // Nearly on one circle: the middle Voronoi edge is about 1 mm long.
  const std::vector<Point> sites{{1, 0}, {0, 1}, {-1, 0}, {0, -1.002f}};
  const Box region{{-1, -1}, {1, 1}};
  // Counts the corners common to all cells: it starts with the indices of cell 0 and keeps those
  // that each further cell also has.
  auto sharedByAll = [](const VoronoiCells& voronoi) {
    std::set<std::size_t> shared(voronoi.cells[0].begin(), voronoi.cells[0].end());
    for (const auto& cell : voronoi.cells) {
      std::set<std::size_t> kept;
      for (std::size_t corner : cell) {
        if (shared.count(corner) != 0) {
          kept.insert(corner);
        }
      }
      shared = kept;
    }
    return shared.size();
  };
  // Unwelded, the middle edge has two ends, and three of the four cells meet at each, so no corner
  // belongs to all four. Welding makes the ends one index that all four cells use.
  EXPECT_EQ(sharedByAll(voronoiCells(sites, region, 0.0f)), 0u);
  EXPECT_EQ(sharedByAll(voronoiCells(sites, region, kMinVertexSpacing)), 1u);
}

struct DelaunayCase {
  const char* name;
  std::vector<Point> sites;
  std::size_t triangles;
};

class Delaunay : public ::testing::TestWithParam<DelaunayCase> {};

TEST_P(Delaunay, TrianglesAreCounterClockwiseAndTileTheHull) {
  const std::vector<Point>& sites = GetParam().sites;
  std::vector<Polygon> triangles;
  for (const TriangleIndices& t : delaunayTriangles(sites)) {
    triangles.push_back({sites[t[0]], sites[t[1]], sites[t[2]]});
    EXPECT_GT(signedArea(triangles.back()), 0.0);
  }
  // For n sites with h of them on the hull the count is 2n - 2 - h. The centre case gives 10 - 2 -
  // 4 = 4, the bare square 8 - 2 - 4 = 2, and the point on an edge, which counts as a hull point,
  // 10 - 2 - 5 = 3.
  EXPECT_EQ(triangles.size(), GetParam().triangles);
  EXPECT_NEAR(testing::totalArea(triangles), 1.0, 1e-6);  // every hull here is the unit square
  EXPECT_LT(testing::overlapArea(triangles), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    VoronoiDiagram, Delaunay,
    ::testing::Values(DelaunayCase{"SquareAndCentre", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}}, 4},
                      DelaunayCase{"SquareAloneIsFannedFromOnCircle", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2},
                      DelaunayCase{"PointOnAnEdge", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sg::geometry
