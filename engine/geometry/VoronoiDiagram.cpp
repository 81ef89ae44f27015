#include "engine/geometry/VoronoiDiagram.h"

#include "engine/geometry/DelaunayTriangulation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sg::geometry {
namespace {

using GridPoint = DelaunayTriangulation::GridPoint;
using Triangle = DelaunayTriangulation::Triangle;
using Triangles = DelaunayTriangulation::Triangles;

// Ghost sites sit at the corners of a square this many half-extents of the region's box around
// its centre. A point of the box is at most 2*sqrt(2) half-extents from a real site and at least
// sqrt(2)*(kGhostReach - 1) from a ghost, so any reach above 3 leaves the box to the real sites.
constexpr double kGhostReach = 8.0;

constexpr std::int64_t kGridReach = DelaunayTriangulation::kMaxCoordinate;

// std::llround (halves away from zero) without a library call: for the magnitudes on the grid,
// both the truncation and the fraction it leaves are exact.
std::int64_t roundedHalfAway(double value) {
  const auto whole = std::int64_t(value);
  const double fraction = value - double(whole);
  return whole + std::int64_t(fraction >= 0.5) - std::int64_t(fraction <= -0.5);
}

class IntegerGrid {
 public:
  // Maps the square of half-size `reach` around `centre` into ±2^29, by a power of two so
  // that points on the grid (sites on one line or one circle among them) stay exactly where they are.
  IntegerGrid(Point centre, double reach)
      : centre_(centre), scale_(std::ldexp(1.0, std::ilogb(double(kGridReach) / reach))) {}

  GridPoint toGrid(Point p) const {
    return {roundedHalfAway((double(p.x) - centre_.x) * scale_), roundedHalfAway((double(p.y) - centre_.y) * scale_)};
  }
  // The scale is a power of two, so multiplying by its inverse is dividing by it, exactly.
  Point toWorld(double gridX, double gridY) const {
    return {float(centre_.x + gridX * inverse_), float(centre_.y + gridY * inverse_)};
  }
  std::int64_t toGrid(double length) const { return roundedHalfAway(length * scale_); }

 private:
  Point centre_;
  double scale_;
  double inverse_ = 1.0 / scale_;
};

Point boxCentre(const Box& box) { return {0.5f * (box.min.x + box.max.x), 0.5f * (box.min.y + box.max.y)}; }

double halfExtent(const Box& box) {
  return std::max({0.5 * (double(box.max.x) - box.min.x), 0.5 * (double(box.max.y) - box.min.y), 1e-3});
}

std::vector<GridPoint> toGrid(const IntegerGrid& grid, const std::vector<Point>& points, std::size_t spare) {
  std::vector<GridPoint> gridPoints;
  gridPoints.reserve(points.size() + spare);
  for (const Point& p : points) {
    gridPoints.push_back(grid.toGrid(p));
  }
  return gridPoints;
}

// Union-find over the Voronoi corners, for merging the ends of short edges.
class CornerGroups {
 public:
  explicit CornerGroups(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }

  std::size_t root(std::size_t v) {
    while (parent_[v] != v) {
      v = parent_[v] = parent_[parent_[v]];
    }
    return v;
  }
  void join(std::size_t a, std::size_t b) { parent_[root(a)] = root(b); }

 private:
  std::vector<std::size_t> parent_;
};

// Moves every group's root corner to the mean of the group.
void centreGroups(CornerGroups& groups, std::vector<Point>& corners) {
  std::vector<double> sumX(corners.size()), sumY(corners.size()), count(corners.size());
  for (std::size_t v = 0; v < corners.size(); ++v) {
    const std::size_t r = groups.root(v);
    sumX[r] += corners[v].x;
    sumY[r] += corners[v].y;
    count[r] += 1.0;
  }
  for (std::size_t v = 0; v < corners.size(); ++v) {
    if (groups.root(v) == v && count[v] > 1.0) {
      corners[v] = {float(sumX[v] / count[v]), float(sumY[v] / count[v])};
    }
  }
}

int cornerIndexOf(const Triangle& t, int vertex) { return int(t.vertex[1] == vertex) + 2 * int(t.vertex[2] == vertex); }

// Adds the cell of site `site` to `rings`: the corners of the triangles around it,
// counter-clockwise, starting from `first`, one of them. Every real site lies inside the ghosts'
// square, so the triangles close round it.
void addCell(CellRings& rings, const Triangles& triangles, int site, int first, CornerGroups& groups) {
  int t = first;
  do {
    const auto corner = std::uint32_t(groups.root(std::size_t(t)));
    if (rings.cornersInOpenCell() == 0 || rings.lastCorner() != corner) {
      rings.addCorner(corner);
    }
    const Triangle& triangle = triangles[std::size_t(t)];
    // Counter-clockwise round the site: across the edge from the site to its next corner but one.
    const int k = cornerIndexOf(triangle, site);
    t = triangle.neighbour[std::size_t(k == 0 ? 1 : k == 1 ? 2 : 0)];
  } while (t != first && t >= 0);
  if (rings.cornersInOpenCell() > 1 && rings.firstInOpenCell() == rings.lastCorner()) {
    rings.dropLastCorner();
  }
  rings.endCell();
}

}  // namespace

std::vector<TriangleIndices> delaunayTriangles(const std::vector<Point>& sites, std::size_t convexOutline) {
  if (sites.empty()) {
    return {};
  }
  const Box box = boundingBox(sites);
  const IntegerGrid grid(boxCentre(box), halfExtent(box));
  const std::vector<GridPoint> input = toGrid(grid, sites, 0);
  const DelaunayTriangulation triangulation =
      convexOutline >= 3 ? DelaunayTriangulation(input, 0, convexOutline) : DelaunayTriangulation(input);

  std::vector<TriangleIndices> triangles;
  triangles.reserve(triangulation.triangles().size());
  for (const Triangle& t : triangulation.triangles()) {
    TriangleIndices triangle{std::size_t(t.vertex[0]), std::size_t(t.vertex[1]), std::size_t(t.vertex[2])};
    if (cross(sites[triangle[0]], sites[triangle[1]], sites[triangle[2]]) < 0.0) {
      std::swap(triangle[1], triangle[2]);
    }
    triangles.push_back(triangle);
  }
  return triangles;
}

VoronoiCells voronoiCells(const std::vector<Point>& sites, const Box& region, float weldDistance) {
  Box box = sites.empty() ? region : boundingBox(sites);
  for (const Point& p : {region.min, region.max}) {
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  const Point centre = boxCentre(box);
  const double ghost = kGhostReach * halfExtent(box);
  const IntegerGrid grid(centre, ghost);
  std::vector<GridPoint> input = toGrid(grid, sites, 4);
  const std::int64_t far = grid.toGrid(ghost);
  input.insert(input.end(), {GridPoint{-far, -far}, GridPoint{far, -far}, GridPoint{far, far}, GridPoint{-far, far}});
  const DelaunayTriangulation triangulation(input, sites.size(), 4);
  const Triangles& triangles = triangulation.triangles();

  VoronoiCells result;
  result.corners.reserve(triangles.size());
  boost::container::small_vector<std::array<double, 2>, 96> centres;
  for (const Triangle& t : triangles) {
    centres.push_back(DelaunayTriangulation::circumcentre(
        input[std::size_t(t.vertex[0])], input[std::size_t(t.vertex[1])], input[std::size_t(t.vertex[2])]));
    result.corners.push_back(grid.toWorld(centres.back()[0], centres.back()[1]));
  }
  // Triangles on one circle have one circumcentre: their corners are one, as are the ends of
  // an edge shorter than the weld distance. Only centres that come out (all but) the same can
  // be one, so only those need the exact test.
  auto maySharePlace = [&](std::size_t t, std::size_t u) {
    const double dx = std::abs(centres[t][0] - centres[u][0]), dy = std::abs(centres[t][1] - centres[u][1]);
    const double size = std::abs(centres[t][0]) + std::abs(centres[t][1]) + double(far);
    return dx + dy <= 1e-9 * size;
  };
  // Closer than the weld distance, compared squared.
  auto closerThanWeld = [&](std::size_t t, std::size_t u) {
    const double dx = double(result.corners[t].x) - result.corners[u].x;
    const double dy = double(result.corners[t].y) - result.corners[u].y;
    return weldDistance > 0.0f && dx * dx + dy * dy < double(weldDistance) * weldDistance;
  };
  CornerGroups groups(triangles.size());
  bool joined = false;
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    for (int edge = 0; edge < 3; ++edge) {
      const int u = triangles[t].neighbour[std::size_t(edge)];
      if (u > int(t) && (closerThanWeld(t, std::size_t(u)) ||
                         (maySharePlace(t, std::size_t(u)) && triangulation.sharesCircleAcross(int(t), edge)))) {
        groups.join(t, std::size_t(u));
        joined = true;
      }
    }
  }
  if (joined) {
    centreGroups(groups, result.corners);
  }

  std::vector<int> firstTriangle(sites.size(), -1);
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    for (int v : triangles[t].vertex) {
      if (std::size_t(v) < sites.size() && firstTriangle[std::size_t(v)] < 0) {
        firstTriangle[std::size_t(v)] = int(t);
      }
    }
  }
  result.cells.reserve(sites.size(), 3 * triangles.size());
  for (std::size_t site = 0; site < sites.size(); ++site) {
    if (firstTriangle[site] >= 0) {
      addCell(result.cells, triangles, int(site), firstTriangle[site], groups);
    } else {
      result.cells.endCell();  // a repeated site: no cell
    }
  }
  return result;
}

}  // namespace sg::geometry
