#pragma once

// The Delaunay triangulation under both cuts, on integer points with exact predicates: the
// orientation and in-circle tests are evaluated in 64- and 128-bit integers, so no rounding ever
// decides a test, and every triangle made has a positive area. The corners of the points' convex hull (or of an outline
// the caller knows to be convex) are triangulated first; every other point is then inserted into the triangle (or onto
// the edge) it falls in, each insertion followed by Lawson's edge flips. Four or more points on one circle are
// triangulated in whatever way the flips leave them.
//
// The cuts use a few dozen points, for which this is much cheaper than a general sweep: the
// points go in along a Z-order curve, so that each is found by a short walk from the triangle
// the one before went into, and only the edges around it are tested.

#include <array>
#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <vector>

namespace sg::geometry {

class DelaunayTriangulation {
 public:
  /// A point on the integer grid; coordinates must lie within ±kMaxCoordinate.
  struct GridPoint {
    std::int64_t x;
    std::int64_t y;

    friend bool operator==(const GridPoint&, const GridPoint&) = default;
  };

  /// Largest coordinate magnitude for which the in-circle test cannot overflow 128 bits.
  static constexpr std::int64_t kMaxCoordinate = std::int64_t(1) << 29;

  /// Counter-clockwise vertex indices; neighbour[i] is the triangle across the edge opposite
  /// vertex[i] (from vertex[i + 1] to vertex[i + 2]), or -1 on the outline.
  struct Triangle {
    std::array<int, 3> vertex;
    std::array<int, 3> neighbour;
  };

  /// The Delaunay triangulation of `points`, covering their convex hull. Points on the hull's
  /// edges are kept as corners of the triangles; repeated points are ignored, and points all on
  /// one line give no triangles.
  explicit DelaunayTriangulation(const std::vector<GridPoint>& points);

  /// The same, when points[outlineBegin, outlineBegin + outlineCount) are known to be the
  /// corners of a strictly convex counter-clockwise polygon holding every other point (the
  /// ghosts' square, a cut's convex part): no sort and no hull. Outline corners that turn out
  /// not to be such a polygon on the grid are triangulated as any points are.
  DelaunayTriangulation(const std::vector<GridPoint>& points, std::size_t outlineBegin, std::size_t outlineCount);

  /// Room for the triangles of the cuts' usual few dozen points without an allocation.
  using Triangles = boost::container::small_vector<Triangle, 96>;

  const Triangles& triangles() const { return triangles_; }

  /// Twice the signed area of (a, b, c), positive when it turns left.
  static std::int64_t orientation(const GridPoint& a, const GridPoint& b, const GridPoint& c);
  /// Positive when d lies inside the circle through the counter-clockwise a, b and c, zero on it.
  static int inCircle(const GridPoint& a, const GridPoint& b, const GridPoint& c, const GridPoint& d);
  /// The centre of the circle through a, b and c, which must not lie on one line.
  static std::array<double, 2> circumcentre(const GridPoint& a, const GridPoint& b, const GridPoint& c);
  /// True when the two triangles on either side of triangle t's edge `edge` share one circle.
  bool sharesCircleAcross(int t, int edge) const;

 private:
  using Indices = boost::container::small_vector<int, 64>;

  void triangulateAll();
  bool strictlyConvex(int first, int count) const;
  void triangulateConvexOutline(const Indices& corners);
  void insert(int point);
  int locate(const GridPoint& p, int& onEdge) const;
  void splitTriangle(int t, int point);
  void splitEdge(int t, int edge, int point);
  void legalize();
  bool flipIfIllegal(int t, int edge);
  void flip(int t, int edge);
  void rewire(int t, const Triangle& old, int edge, int u, const Triangle& across, int j);
  int vertexAcross(int t, int edge) const;
  void replaceNeighbour(int t, int from, int to);
  int addTriangle(int a, int b, int c, int na, int nb, int nc);

  const std::vector<GridPoint>& points_;
  Triangles triangles_;
  // Triangles whose edge opposite vertex 2 is to be checked, with room made at the start: a
  // std::vector, whose push_back is inlined, since legalize pushes and pops for every flip.
  std::vector<int> pending_;
  int last_ = 0;  // where the next point location starts
};

}  // namespace sg::geometry
