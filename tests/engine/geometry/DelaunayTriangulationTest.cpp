// The cuts' own Delaunay triangulation checked against Boost.Polygon's Voronoi builder, the one
// the cuts were first built on, and against the properties a Delaunay triangulation must have
// where the two may differ (four or more sites on one circle).

#include "engine/geometry/ConvexClip.h"
#include "engine/geometry/DelaunayTriangulation.h"
#include "engine/geometry/VoronoiDiagram.h"

#include <boost/polygon/voronoi.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace sg::geometry {
namespace {

using Triple = std::array<std::size_t, 3>;

std::set<Triple> sorted(const std::vector<TriangleIndices>& triangles) {
  std::set<Triple> all;
  for (TriangleIndices t : triangles) {
    std::sort(t.begin(), t.end());
    all.insert(t);
  }
  return all;
}

// Boost.Polygon's Delaunay triangles of the sites (scaled onto its integer grid), read off its
// Voronoi diagram as its dual; only for sites no four of which share a circle.
std::set<Triple> boostDelaunay(const std::vector<Point>& sites) {
  std::vector<boost::polygon::point_data<int>> input;
  for (const Point& p : sites) {
    input.emplace_back(int(std::lround(p.x * 1e8)), int(std::lround(p.y * 1e8)));
  }
  boost::polygon::voronoi_diagram<double> diagram;
  boost::polygon::construct_voronoi(input.begin(), input.end(), &diagram);
  std::set<Triple> all;
  for (const auto& vertex : diagram.vertices()) {
    std::vector<std::size_t> around;
    const auto* edge = vertex.incident_edge();
    do {
      around.push_back(edge->cell()->source_index());
      edge = edge->rot_next();
    } while (edge != vertex.incident_edge());
    EXPECT_EQ(around.size(), 3u) << "four sites on one circle";
    Triple t{around[0], around[1], around[2]};
    std::sort(t.begin(), t.end());
    all.insert(t);
  }
  return all;
}

std::vector<Point> randomSites(std::mt19937& random, int count, float width, float height) {
  std::uniform_real_distribution<float> x(-width / 2, width / 2), y(-height / 2, height / 2);
  std::vector<Point> sites;
  while (int(sites.size()) < count) {
    const Point p{x(random), y(random)};
    if (std::none_of(sites.begin(), sites.end(), [p](Point q) { return distance(p, q) < 1e-3; })) {
      sites.push_back(p);
    }
  }
  return sites;
}

TEST(DelaunayTriangulation, RandomSitesGiveBoostsTriangles) {
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::vector<Point> sites = randomSites(random, 3 + round % 40, 1.0f, 2.0f);
    EXPECT_EQ(sorted(delaunayTriangles(sites)), boostDelaunay(sites));
  }
}

// Sites on a grid: many on one line, many on one circle. Every triangle is counter-clockwise
// with no site strictly inside its circle, and together they tile the hull with every site a corner.
TEST(DelaunayTriangulation, GridSitesGiveEmptyCirclesThatTileTheHull) {
  std::mt19937 random(12);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<Point> sites;
    for (int i = 0; i < 30; ++i) {
      const Point p{float(random() % 7), float(random() % 5)};
      if (std::find(sites.begin(), sites.end(), p) == sites.end()) {
        sites.push_back(p);
      }
    }
    const std::vector<TriangleIndices> triangles = delaunayTriangles(sites);
    std::vector<bool> used(sites.size(), false);
    double total = 0.0;
    for (const TriangleIndices& t : triangles) {
      const Point a = sites[t[0]], b = sites[t[1]], c = sites[t[2]];
      ASSERT_GT(cross(a, b, c), 0.0);
      total += 0.5 * cross(a, b, c);
      for (std::size_t k : t) {
        used[k] = true;
      }
      for (const Point& d : sites) {
        // Small integers: the in-circle determinant is exact in double.
        const double adx = a.x - d.x, ady = a.y - d.y, bdx = b.x - d.x, bdy = b.y - d.y, cdx = c.x - d.x,
                     cdy = c.y - d.y;
        const double det = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
                           (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                           (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
        EXPECT_LE(det, 0.0) << "a site inside a triangle's circle";
      }
    }
    // The hull's area, by a gift wrap that is exact on small integers.
    std::vector<Point> hull;
    std::vector<Point> order = sites;
    std::sort(order.begin(), order.end(), [](Point p, Point q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    for (int pass = 0; pass < 2; ++pass) {
      const std::size_t base = hull.size();
      for (const Point& p : order) {
        while (hull.size() >= base + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 0.0) {
          hull.pop_back();
        }
        hull.push_back(p);
      }
      hull.pop_back();
      std::reverse(order.begin(), order.end());
    }
    const double hullArea = hull.size() >= 3 ? signedArea(hull) : 0.0;
    EXPECT_DOUBLE_EQ(total, hullArea);
    if (hullArea > 0.0) {
      EXPECT_TRUE(std::all_of(used.begin(), used.end(), [](bool u) { return u; })) << "a site left out";
    }
  }
}

// Told that the first sites are a convex outline holding the rest, the triangulation skips the
// hull and gives the same triangles; told so wrongly, it finds the hull itself.
TEST(DelaunayTriangulation, AKnownConvexOutlineGivesTheSameTriangles) {
  std::mt19937 random(14);
  const Polygon hexagon{{1, 0}, {0.5f, 0.9f}, {-0.5f, 0.9f}, {-1, 0}, {-0.5f, -0.9f}, {0.5f, -0.9f}};
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<Point> sites = hexagon;
    for (const Point& p : randomSites(random, 20, 0.8f, 0.8f)) {
      sites.push_back(p);
    }
    EXPECT_EQ(sorted(delaunayTriangles(sites, hexagon.size())), sorted(delaunayTriangles(sites)));
    std::vector<Point> clockwise = sites;
    std::reverse(clockwise.begin(), clockwise.begin() + std::ptrdiff_t(hexagon.size()));
    EXPECT_EQ(sorted(delaunayTriangles(clockwise, hexagon.size())), sorted(delaunayTriangles(clockwise)));
  }
}

TEST(DelaunayTriangulation, AllOnOneLineOrRepeatedGivesNoTriangles) {
  using GridPoint = DelaunayTriangulation::GridPoint;
  EXPECT_TRUE(DelaunayTriangulation(std::vector<GridPoint>{{0, 0}, {1, 1}, {2, 2}, {5, 5}}).triangles().empty());
  EXPECT_TRUE(DelaunayTriangulation(std::vector<GridPoint>{{3, 4}, {3, 4}, {3, 4}}).triangles().empty());
  EXPECT_EQ(DelaunayTriangulation(std::vector<GridPoint>{{0, 0}, {4, 0}, {0, 0}, {0, 4}}).triangles().size(), 1u);
}

TEST(DelaunayTriangulation, ExtremeCoordinatesStayExact) {
  using GridPoint = DelaunayTriangulation::GridPoint;
  const std::int64_t m = DelaunayTriangulation::kMaxCoordinate;
  // Four corners of the grid and the centre: four triangles; the corners alone share one circle.
  const std::vector<GridPoint> points{{-m, -m}, {m, -m}, {m, m}, {-m, m}, {0, 0}};
  EXPECT_EQ(DelaunayTriangulation(points).triangles().size(), 4u);
  EXPECT_EQ(DelaunayTriangulation::inCircle(points[0], points[1], points[2], points[3]), 0);
  EXPECT_EQ(DelaunayTriangulation::inCircle(points[0], points[1], points[2], points[4]), 1);
  EXPECT_EQ(DelaunayTriangulation::inCircle(points[0], points[1], points[2], {m + 1, m + 1}), -1);
  // A point one grid step inside the circle through three corners: only the exact test sees it.
  EXPECT_EQ(DelaunayTriangulation::inCircle(points[0], points[1], points[2], {-m + 1, m}), 1);
}

// Each cell, clipped to the region, is Boost's cell clipped to it, within float rounding.
TEST(DelaunayTriangulation, VoronoiCellsMatchBoostsInsideTheRegion) {
  std::mt19937 random(13);
  const Box region{{-0.5f, -1}, {0.5f, 1}};
  const Polygon regionPolygon{region.min, {region.max.x, region.min.y}, region.max, {region.min.x, region.max.y}};
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::vector<Point> sites = randomSites(random, 4 + round % 30, 1.0f, 2.0f);
    const VoronoiCells cells = voronoiCells(sites, region, 0.0f);
    // Boost's cells, closed by the same far ghosts, on a grid of 1e-8 m.
    std::vector<boost::polygon::point_data<int>> input;
    for (const Point& p : sites) {
      input.emplace_back(int(std::lround(p.x * 1e8)), int(std::lround(p.y * 1e8)));
    }
    const int far = int(1e8 * 8 * 1.0);
    input.insert(input.end(), {{-far, -far}, {far, -far}, {far, far}, {-far, far}});
    boost::polygon::voronoi_diagram<double> diagram;
    boost::polygon::construct_voronoi(input.begin(), input.end(), &diagram);
    double total = 0.0;
    for (const auto& cell : diagram.cells()) {
      if (cell.source_index() >= sites.size()) {
        continue;
      }
      Polygon theirs;
      const auto* edge = cell.incident_edge();
      do {
        theirs.push_back({float(edge->vertex0()->x() * 1e-8), float(edge->vertex0()->y() * 1e-8)});
        edge = edge->next();
      } while (edge != cell.incident_edge());
      Polygon ours;
      for (std::size_t corner : cells.cells[cell.source_index()]) {
        ours.push_back(cells.corners[corner]);
      }
      const double expected = signedArea(clipToConvex(theirs, regionPolygon));
      EXPECT_NEAR(signedArea(clipToConvex(ours, regionPolygon)), expected, 1e-6);
      total += expected;
    }
    EXPECT_NEAR(total, 2.0, 1e-5);
  }
}

}  // namespace
}  // namespace sg::geometry
