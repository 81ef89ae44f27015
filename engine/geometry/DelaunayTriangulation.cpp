#include "engine/geometry/DelaunayTriangulation.h"

#include <algorithm>
#include <numeric>

namespace sg::geometry {
namespace {

__extension__ typedef __int128 Wide;  // GCC's and Clang's 128-bit integer

constexpr int next(int i) { return i == 2 ? 0 : i + 1; }
constexpr int prev(int i) { return i == 0 ? 2 : i - 1; }

// Which of `triangle`'s edges faces neighbour `t`, without a branch to mispredict (it is one of the three).
inline int slotOf(const DelaunayTriangulation::Triangle& triangle, int t) {
  return int(triangle.neighbour[1] == t) + 2 * int(triangle.neighbour[2] == t);
}

// The point's place on a Z-order curve through the grid: the bits of x and y interleaved.
std::uint64_t zOrder(const DelaunayTriangulation::GridPoint& p) {
  auto spread = [](std::uint64_t v) {
    v &= 0x7fffffff;
    v = (v | (v << 16)) & 0x0000ffff0000ffffULL;
    v = (v | (v << 8)) & 0x00ff00ff00ff00ffULL;
    v = (v | (v << 4)) & 0x0f0f0f0f0f0f0f0fULL;
    v = (v | (v << 2)) & 0x3333333333333333ULL;
    v = (v | (v << 1)) & 0x5555555555555555ULL;
    return v;
  };
  const std::uint64_t x = std::uint64_t(p.x + DelaunayTriangulation::kMaxCoordinate);
  const std::uint64_t y = std::uint64_t(p.y + DelaunayTriangulation::kMaxCoordinate);
  return spread(x) | (spread(y) << 1);
}

}  // namespace

std::int64_t DelaunayTriangulation::orientation(const GridPoint& a, const GridPoint& b, const GridPoint& c) {
  // Differences of at most 2^30: each product fits in 61 bits.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

namespace {

// The in-circle test itself, inlined where the triangulation calls it: exact in integers, which
// takes fewer instructions than a test in doubles with an error bound.
[[gnu::always_inline]] inline int inCircleOf(const DelaunayTriangulation::GridPoint& a,
                                             const DelaunayTriangulation::GridPoint& b,
                                             const DelaunayTriangulation::GridPoint& c,
                                             const DelaunayTriangulation::GridPoint& d) {
  const std::int64_t adx = a.x - d.x, ady = a.y - d.y;
  const std::int64_t bdx = b.x - d.x, bdy = b.y - d.y;
  const std::int64_t cdx = c.x - d.x, cdy = c.y - d.y;
  // Lifts of at most 2^61 and crosses of at most 2^61: each term stays under 2^122.
  const std::int64_t aLift = adx * adx + ady * ady;
  const std::int64_t bLift = bdx * bdx + bdy * bdy;
  const std::int64_t cLift = cdx * cdx + cdy * cdy;
  const Wide det = Wide(aLift) * (bdx * cdy - cdx * bdy) + Wide(bLift) * (cdx * ady - adx * cdy) +
                   Wide(cLift) * (adx * bdy - bdx * ady);
  return det > 0 ? 1 : det < 0 ? -1 : 0;
}

}  // namespace

int DelaunayTriangulation::inCircle(const GridPoint& a, const GridPoint& b, const GridPoint& c, const GridPoint& d) {
  return inCircleOf(a, b, c, d);
}

std::array<double, 2> DelaunayTriangulation::circumcentre(const GridPoint& a, const GridPoint& b, const GridPoint& c) {
  // The twice-area is exact; the rest rounds to about 1e-16 of the circle's radius.
  const double bx = double(b.x - a.x), by = double(b.y - a.y);
  const double cx = double(c.x - a.x), cy = double(c.y - a.y);
  const double bLift = bx * bx + by * by;
  const double cLift = cx * cx + cy * cy;
  const double denominator = 2.0 * double(orientation(a, b, c));
  return {double(a.x) + (cy * bLift - by * cLift) / denominator, double(a.y) + (bx * cLift - cx * bLift) / denominator};
}

DelaunayTriangulation::DelaunayTriangulation(const std::vector<GridPoint>& points, std::size_t outlineBegin,
                                             std::size_t outlineCount)
    : points_(points) {
  pending_.reserve(32);
  const std::size_t end = outlineBegin + outlineCount;
  if (outlineCount < 3 || end > points.size() || !strictlyConvex(int(outlineBegin), int(outlineCount))) {
    triangulateAll();
    return;
  }
  Indices outline;
  for (std::size_t i = outlineBegin; i < end; ++i) {
    outline.push_back(int(i));
  }
  triangulateConvexOutline(outline);
  // The other points in Z order; one on a corner already in (a repeated point) is left out.
  boost::container::small_vector<std::pair<std::uint64_t, int>, 64> rest;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i < outlineBegin || i >= end) {
      rest.push_back({zOrder(points[i]), int(i)});
    }
  }
  std::sort(rest.begin(), rest.end());
  for (const auto& [key, i] : rest) {
    insert(i);
  }
}

// Strictly convex and counter-clockwise: every corner turns left, and the fan from the first
// corner turns left at every step and spans less than a half turn, so it winds round once.
bool DelaunayTriangulation::strictlyConvex(int first, int count) const {
  auto at = [&](int i) -> const GridPoint& { return points_[std::size_t(first + (i % count))]; };
  for (int i = 0; i < count; ++i) {
    if (orientation(at(i), at(i + 1), at(i + 2)) <= 0) {
      return false;
    }
  }
  for (int i = 1; i + 1 < count; ++i) {
    if (orientation(at(0), at(i), at(i + 1)) <= 0) {
      return false;
    }
  }
  return orientation(at(0), at(1), at(count - 1)) > 0;
}

DelaunayTriangulation::DelaunayTriangulation(const std::vector<GridPoint>& points) : points_(points) {
  pending_.reserve(32);
  triangulateAll();
}

void DelaunayTriangulation::triangulateAll() {
  const std::vector<GridPoint>& points = points_;
  const int n = int(points.size());
  if (n < 3) {
    return;
  }
  // The points in lexicographic order, each sorted with its index: a repeated point keeps only
  // its first appearance in the caller's order.
  struct Sorted {
    std::int64_t x, y;
    int index;
  };
  boost::container::small_vector<Sorted, 64> order;
  for (int i = 0; i < n; ++i) {
    order.push_back({points[std::size_t(i)].x, points[std::size_t(i)].y, i});
  }
  std::sort(order.begin(), order.end(), [](const Sorted& p, const Sorted& q) {
    return p.x < q.x || (p.x == q.x && (p.y < q.y || (p.y == q.y && p.index < q.index)));
  });
  boost::container::small_vector<char, 64> inside(std::size_t(n), 0);
  Indices distinct;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k == 0 || order[k].x != order[k - 1].x || order[k].y != order[k - 1].y) {
      distinct.push_back(order[k].index);
      inside[std::size_t(order[k].index)] = 1;
    }
  }
  // The hull's strict corners, counter-clockwise (Andrew's monotone chain).
  Indices hull;
  auto turnsLeft = [&](int a, int b, int c) {
    return orientation(points[std::size_t(a)], points[std::size_t(b)], points[std::size_t(c)]) > 0;
  };
  for (int i : distinct) {
    while (hull.size() >= 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), i)) {
      hull.pop_back();
    }
    hull.push_back(i);
  }
  const std::size_t lower = hull.size();
  for (auto it = distinct.rbegin() + 1; it != distinct.rend(); ++it) {
    while (hull.size() > lower && !turnsLeft(hull[hull.size() - 2], hull.back(), *it)) {
      hull.pop_back();
    }
    hull.push_back(*it);
  }
  hull.pop_back();  // the first point, reached again (distinct holds at least one point)
  if (hull.size() < 3) {
    return;  // every point on one line
  }
  triangulateConvexOutline(hull);
  for (int corner : hull) {
    inside[std::size_t(corner)] = 0;
  }
  // The other points in Z order, so that each is near the one before.
  boost::container::small_vector<std::pair<std::uint64_t, int>, 64> rest;
  for (int i : distinct) {
    if (inside[std::size_t(i)]) {
      rest.push_back({zOrder(points[std::size_t(i)]), i});
    }
  }
  std::sort(rest.begin(), rest.end());
  for (const auto& [key, i] : rest) {
    insert(i);
  }
}

void DelaunayTriangulation::triangulateConvexOutline(const Indices& corners) {
  // A fan from the first corner, then flips until every edge is Delaunay.
  const int fans = int(corners.size()) - 2;
  for (int i = 0; i < fans; ++i) {
    addTriangle(corners[0], corners[std::size_t(i + 1)], corners[std::size_t(i + 2)], -1, i + 1 < fans ? i + 1 : -1,
                i > 0 ? i - 1 : -1);
  }
  for (bool flipped = true; flipped;) {
    flipped = false;
    for (int t = 0; t < int(triangles_.size()); ++t) {
      for (int edge = 0; edge < 3; ++edge) {
        flipped = flipIfIllegal(t, edge) || flipped;
      }
    }
  }
}

int DelaunayTriangulation::addTriangle(int a, int b, int c, int na, int nb, int nc) {
  triangles_.push_back({{a, b, c}, {na, nb, nc}});
  return int(triangles_.size()) - 1;
}

void DelaunayTriangulation::insert(int point) {
  int edge = -1;
  const int t = locate(points_[std::size_t(point)], edge);
  if (t < 0 || edge == -2) {
    return;  // outside the hull (cannot happen) or on a point already in
  }
  if (edge >= 0) {
    splitEdge(t, edge, point);
  } else {
    splitTriangle(t, point);
  }
  last_ = t;
}

// The triangle holding p: edge is set to the edge p lies on, -1 when it is strictly inside, -2
// when p is one of its corners. Walks towards p from the last triangle made, which a Delaunay
// triangulation never lets go round in circles; the step limit only guards against the
// impossible, and a search of every triangle takes over then.
int DelaunayTriangulation::locate(const GridPoint& p, int& onEdge) const {
  auto classify = [&](int t, bool walk, int& towards) {
    const Triangle& triangle = triangles_[std::size_t(t)];
    int zeros = 0;
    int zeroEdge = -1;
    for (int e = 0; e < 3; ++e) {
      const std::int64_t side = orientation(points_[std::size_t(triangle.vertex[std::size_t(next(e))])],
                                            points_[std::size_t(triangle.vertex[std::size_t(prev(e))])], p);
      if (side < 0) {
        towards = walk ? triangle.neighbour[std::size_t(e)] : -1;
        return false;
      }
      if (side == 0) {
        ++zeros;
        zeroEdge = e;
      }
    }
    onEdge = zeros == 0 ? -1 : zeros == 1 ? zeroEdge : -2;
    return true;
  };
  int t = last_;
  for (std::size_t steps = 0; t >= 0 && steps <= triangles_.size(); ++steps) {
    int towards = -1;
    if (classify(t, true, towards)) {
      return t;
    }
    t = towards;
  }
  for (int u = 0; u < int(triangles_.size()); ++u) {
    int unused = -1;
    if (classify(u, false, unused)) {
      return u;
    }
  }
  return -1;
}

void DelaunayTriangulation::splitTriangle(int t, int p) {
  const Triangle old = triangles_[std::size_t(t)];
  const int a = old.vertex[0], b = old.vertex[1], c = old.vertex[2];
  const int t1 = int(triangles_.size());
  const int t2 = t1 + 1;
  triangles_[std::size_t(t)] = {{a, b, p}, {t1, t2, old.neighbour[2]}};
  addTriangle(b, c, p, t2, t, old.neighbour[0]);
  addTriangle(c, a, p, t, t1, old.neighbour[1]);
  replaceNeighbour(old.neighbour[0], t, t1);
  replaceNeighbour(old.neighbour[1], t, t2);
  pending_.clear();
  pending_.push_back(t);
  pending_.push_back(t1);
  pending_.push_back(t2);
  legalize();
}

// p lies on t's edge `edge`, from a to b; c is t's corner opposite it and d that of the
// triangle across, if any.
void DelaunayTriangulation::splitEdge(int t, int edge, int p) {
  const Triangle old = triangles_[std::size_t(t)];
  const int c = old.vertex[std::size_t(edge)];
  const int a = old.vertex[std::size_t(next(edge))];
  const int b = old.vertex[std::size_t(prev(edge))];
  const int acrossBC = old.neighbour[std::size_t(next(edge))];
  const int acrossCA = old.neighbour[std::size_t(prev(edge))];
  const int u = old.neighbour[std::size_t(edge)];
  const int t1 = int(triangles_.size());
  if (u < 0) {
    triangles_[std::size_t(t)] = {{c, a, p}, {-1, t1, acrossCA}};
    addTriangle(b, c, p, t, -1, acrossBC);
    replaceNeighbour(acrossBC, t, t1);
    pending_.clear();
    pending_.push_back(t);
    pending_.push_back(t1);
    legalize();
    return;
  }
  const Triangle across = triangles_[std::size_t(u)];
  const int j = slotOf(across, t);
  const int d = across.vertex[std::size_t(j)];
  const int acrossAD = across.neighbour[std::size_t(next(j))];
  const int acrossDB = across.neighbour[std::size_t(prev(j))];
  const int u1 = t1 + 1;
  triangles_[std::size_t(t)] = {{c, a, p}, {u1, t1, acrossCA}};
  addTriangle(b, c, p, t, u, acrossBC);
  triangles_[std::size_t(u)] = {{d, b, p}, {t1, u1, acrossDB}};
  addTriangle(a, d, p, u, t, acrossAD);
  replaceNeighbour(acrossBC, t, t1);
  replaceNeighbour(acrossAD, u, u1);
  pending_.clear();
  pending_.push_back(t);
  pending_.push_back(t1);
  pending_.push_back(u);
  pending_.push_back(u1);
  legalize();
}

// Checks, for every triangle in pending_, the edge opposite its corner 2 (the point just
// inserted); a flip leaves that point at corner 2 of both new triangles, whose far edges are
// checked in turn. This is flipIfIllegal(t, 2) written out for the loop that runs most.
void DelaunayTriangulation::legalize() {
  const GridPoint* points = points_.data();
  while (!pending_.empty()) {
    const int t = pending_.back();
    pending_.pop_back();
    const Triangle& triangle = triangles_[std::size_t(t)];
    const int u = triangle.neighbour[2];
    if (u < 0) {
      continue;
    }
    const Triangle& neighbour = triangles_[std::size_t(u)];
    const int j = slotOf(neighbour, t);
    const int d = neighbour.vertex[std::size_t(j)];
    if (inCircleOf(points[triangle.vertex[0]], points[triangle.vertex[1]], points[triangle.vertex[2]], points[d]) <=
        0) {
      continue;
    }
    // Copies: rewire writes both triangles over.
    const Triangle old = triangle, across = neighbour;
    rewire(t, old, 2, u, across, j);
    pending_.push_back(t);
    pending_.push_back(u);
  }
}

int DelaunayTriangulation::vertexAcross(int t, int edge) const {
  return slotOf(triangles_[std::size_t(triangles_[std::size_t(t)].neighbour[std::size_t(edge)])], t);
}

bool DelaunayTriangulation::sharesCircleAcross(int t, int edge) const {
  const Triangle& triangle = triangles_[std::size_t(t)];
  const int u = triangle.neighbour[std::size_t(edge)];
  if (u < 0) {
    return false;
  }
  const int d = triangles_[std::size_t(u)].vertex[std::size_t(vertexAcross(t, edge))];
  return inCircleOf(points_[std::size_t(triangle.vertex[0])], points_[std::size_t(triangle.vertex[1])],
                    points_[std::size_t(triangle.vertex[2])], points_[std::size_t(d)]) == 0;
}

bool DelaunayTriangulation::flipIfIllegal(int t, int edge) {
  const Triangle& triangle = triangles_[std::size_t(t)];
  const int u = triangle.neighbour[std::size_t(edge)];
  if (u < 0) {
    return false;
  }
  const int d = triangles_[std::size_t(u)].vertex[std::size_t(vertexAcross(t, edge))];
  if (inCircleOf(points_[std::size_t(triangle.vertex[0])], points_[std::size_t(triangle.vertex[1])],
                 points_[std::size_t(triangle.vertex[2])], points_[std::size_t(d)]) <= 0) {
    return false;
  }
  flip(t, edge);
  return true;
}

// t = (c, a, b) with the edge a-b shared with u = (d, b, a) becomes (a, d, c), and u becomes
// (d, b, c): c stays at corner 2 of both.
void DelaunayTriangulation::flip(int t, int edge) {
  const Triangle old = triangles_[std::size_t(t)];
  const int u = old.neighbour[std::size_t(edge)];
  const int j = vertexAcross(t, edge);
  const Triangle across = triangles_[std::size_t(u)];
  rewire(t, old, edge, u, across, j);
}

// The flip itself: `old` (triangle t) and `across` (triangle u, its neighbour over `edge`, with
// its far corner at slot j) are written back as the two triangles on the other diagonal.
inline void DelaunayTriangulation::rewire(int t, const Triangle& old, int edge, int u, const Triangle& across, int j) {
  const int c = old.vertex[std::size_t(edge)];
  const int a = old.vertex[std::size_t(next(edge))];
  const int b = old.vertex[std::size_t(prev(edge))];
  const int d = across.vertex[std::size_t(j)];
  const int acrossBC = old.neighbour[std::size_t(next(edge))];
  const int acrossCA = old.neighbour[std::size_t(prev(edge))];
  const int acrossAD = across.neighbour[std::size_t(next(j))];
  const int acrossDB = across.neighbour[std::size_t(prev(j))];
  triangles_[std::size_t(t)] = {{a, d, c}, {u, acrossCA, acrossAD}};
  triangles_[std::size_t(u)] = {{d, b, c}, {acrossBC, t, acrossDB}};
  replaceNeighbour(acrossBC, t, u);
  replaceNeighbour(acrossAD, u, t);
}

void DelaunayTriangulation::replaceNeighbour(int t, int from, int to) {
  if (t >= 0) {
    Triangle& triangle = triangles_[std::size_t(t)];
    triangle.neighbour[std::size_t(slotOf(triangle, from))] = to;
  }
}

}  // namespace sg::geometry
