#include "engine/geometry/Box2DSafe.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace sg::geometry {
namespace {

// Distance in metres of `p` left of the line through a and b (negative on its right).
double leftOfLine(Point a, Point b, Point p) { return cross(a, b, p) / distance(a, b); }

bool allFinite(std::span<const Point> polygon) {
  return std::all_of(polygon.begin(), polygon.end(), [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// Two doubles worked on at once; every operation on them is the same as on each alone.
using Pair = double __attribute__((vector_size(16)));

Pair pairAt(const double* values) {
  Pair pair;
  std::memcpy(&pair, values, sizeof pair);
  return pair;
}

// A polygon's coordinates widened to double, which is exact, so the tests below give the same
// results as on the floats. They run round the outline twice (x[n + i] = x[i]), so that point
// i + k needs no wrapping for any i and k below n, two points at a time; one more point past
// the end lets the last pair read whole.
struct WidePoints {
  const double* x;
  const double* y;
  std::size_t size;
};

// Calls `test` with the polygon's WidePoints, kept on the stack for the few points that
// polygons have here.
template <class Test>
auto withWidePoints(std::span<const Point> polygon, const Test& test) {
  constexpr std::size_t kOnStack = 16;
  const std::size_t n = polygon.size();
  const std::size_t length = 2 * n + 1;
  double onStack[2 * (2 * kOnStack + 1)];
  std::vector<double> onHeap;
  double* x = onStack;
  if (n > kOnStack) {
    onHeap.resize(2 * length);
    x = onHeap.data();
  }
  double* y = x + length;
  for (std::size_t i = 0; i < n; ++i) {
    x[i] = x[n + i] = polygon[i].x;
    y[i] = y[n + i] = polygon[i].y;
  }
  x[2 * n] = polygon.front().x;
  y[2 * n] = polygon.front().y;
  return test(WidePoints{x, y, n});
}

bool pointsWellSpaced(const WidePoints& p) {
  const double leastSquared = double(kMinVertexSpacing) * kMinVertexSpacing;
  // Point i against the points after it, two at a time (the second of the last two may lie past
  // the last point, and is not looked at).
  for (std::size_t i = 0; i + 1 < p.size; ++i) {
    const Pair xi = {p.x[i], p.x[i]}, yi = {p.y[i], p.y[i]};
    for (std::size_t j = i + 1; j < p.size; j += 2) {
      const Pair dx = xi - pairAt(p.x + j);
      const Pair dy = yi - pairAt(p.y + j);
      const auto close = dx * dx + dy * dy < leastSquared;
      if (close[0] || (close[1] && j + 1 < p.size)) {
        return false;
      }
    }
  }
  return true;
}

// Width across from the narrowest edge, or a negative value when some point is not at least
// kMinVertexDeviation left of every edge it is not on (not convex, collinear, or clockwise).
double convexWidth(const WidePoints& p) {
  double width = std::numeric_limits<double>::infinity();
  const std::size_t n = p.size;
  // Edges i and i + 1 at once (edge i runs from point i to point i + 1); an edge past the last
  // is the first again.
  for (std::size_t i = 0; i < n; i += 2) {
    const Pair ax = pairAt(p.x + i), ay = pairAt(p.y + i);
    const Pair ex = pairAt(p.x + i + 1) - ax, ey = pairAt(p.y + i + 1) - ay;
    // A point's distance from the edge's line is cross / length. Scaling by the positive
    // 1 / length keeps the points' order (rounding included), so only the nearest and the
    // farthest point need the product. Every point but the edge's two, going round from the
    // edge's end: the products of cross(a, b, point).
    Pair nearest = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    Pair farthest = {0.0, 0.0};
    for (std::size_t k = 2; k < n; ++k) {
      const Pair side = ex * (pairAt(p.y + i + k) - ay) - ey * (pairAt(p.x + i + k) - ax);
      nearest = side < nearest ? side : nearest;
      farthest = farthest < side ? side : farthest;
    }
    // False when the edge has a point too near its line.
    auto widthAcross = [&](double edgeX, double edgeY, double near, double far) {
      const double perLength = 1.0 / std::sqrt(edgeX * edgeX + edgeY * edgeY);
      if (near * perLength < kMinVertexDeviation) {
        return false;
      }
      width = std::min(width, std::max(0.0, far * perLength));  // 0 for a NaN, as from a zero-length edge
      return true;
    };
    if (!widthAcross(ex[0], ey[0], nearest[0], farthest[0]) ||
        (i + 1 < n && !widthAcross(ex[1], ey[1], nearest[1], farthest[1]))) {
      return -1.0;
    }
  }
  return width;
}

double convexWidth(std::span<const Point> polygon) {
  return withWidePoints(polygon, [](const WidePoints& p) { return convexWidth(p); });
}

// Every Box2D limit but the number of points.
bool meetsShapeLimits(std::span<const Point> polygon) {
  if (polygon.size() < 3 || !allFinite(polygon)) {
    return false;
  }
  return withWidePoints(polygon,
                        [](const WidePoints& p) { return pointsWellSpaced(p) && convexWidth(p) >= kMinThickness; });
}

Polygon weldClosePoints(const Polygon& polygon, double weldDistance) {
  Polygon welded;
  for (const Point& p : polygon) {
    if (welded.empty() || distance(welded.back(), p) >= weldDistance) {
      welded.push_back(p);
    }
  }
  while (welded.size() > 1 && distance(welded.back(), welded.front()) < weldDistance) {
    welded.pop_back();
  }
  return welded;
}

// How far point k lies off the line through its two neighbours; a point whose neighbours
// coincide (a spike) counts as far off, so it is kept and later rejected.
double offsetFromNeighbours(const Polygon& ring, std::size_t k) {
  const std::size_t n = ring.size();
  const Point before = ring[(k + n - 1) % n];
  const Point after = ring[(k + 1) % n];
  if (distance(before, after) < kMinVertexSpacing) {
    return distance(before, ring[k]);
  }
  return std::abs(leftOfLine(before, after, ring[k]));
}

// Drops the straightest point while it is collinear, one at a time, so that a gently curved run
// of points keeps the ones that carry its shape.
void dropCollinearPoints(Polygon& ring) {
  while (ring.size() >= 3) {
    std::size_t straightest = 0;
    double smallestOffset = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < ring.size(); ++k) {
      const double offset = offsetFromNeighbours(ring, k);
      if (offset < smallestOffset) {
        smallestOffset = offset;
        straightest = k;
      }
    }
    if (smallestOffset >= kMinVertexDeviation) {
      return;
    }
    ring.erase(ring.begin() + std::ptrdiff_t(straightest));
  }
}

// Points first..last of the ring, going round counter-clockwise.
Polygon ringRun(const Polygon& ring, std::size_t first, std::size_t last) {
  Polygon run;
  for (std::size_t i = first;; i = (i + 1) % ring.size()) {
    run.push_back(ring[i]);
    if (i == last) {
      return run;
    }
  }
}

// Splits a clean convex polygon in two along the diagonal that halves its points and leaves
// the thinner half as wide as possible, until every piece has at most 8 points.
void splitInHalves(const Polygon& convex, std::vector<Polygon>& pieces) {
  const std::size_t n = convex.size();
  if (n <= kBox2DMaxVertices) {
    pieces.push_back(convex);
    return;
  }
  std::size_t bestStart = 0;
  double bestWidth = -std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + n / 2) % n;
    const double width = std::min(convexWidth(ringRun(convex, i, j)), convexWidth(ringRun(convex, j, i)));
    if (width > bestWidth) {
      bestWidth = width;
      bestStart = i;
    }
  }
  const std::size_t bestEnd = (bestStart + n / 2) % n;
  splitInHalves(ringRun(convex, bestStart, bestEnd), pieces);
  splitInHalves(ringRun(convex, bestEnd, bestStart), pieces);
}

}  // namespace

bool isBox2DSafe(std::span<const Point> polygon) {
  return polygon.size() <= kBox2DMaxVertices && meetsShapeLimits(polygon);
}

std::optional<Polygon> cleanConvex(const Polygon& polygon, float weldDistance, float minArea) {
  if (weldDistance <= kMinVertexSpacing && meetsShapeLimits(polygon)) {
    return area(polygon) >= minArea ? std::optional<Polygon>(polygon) : std::nullopt;
  }
  if (!allFinite(polygon)) {
    return std::nullopt;
  }
  Polygon ring = weldClosePoints(polygon, std::max(weldDistance, kMinVertexSpacing));
  if (signedArea(ring) < 0.0) {
    std::reverse(ring.begin(), ring.end());
  }
  dropCollinearPoints(ring);
  if (!meetsShapeLimits(ring) || area(ring) < minArea) {
    return std::nullopt;
  }
  return ring;
}

std::vector<Polygon> splitToBox2DPieces(const Polygon& convex, float minArea) {
  const std::optional<Polygon> cleaned = cleanConvex(convex, kMinVertexSpacing, minArea);
  if (!cleaned) {
    return {};
  }
  if (cleaned->size() <= kBox2DMaxVertices) {
    return {std::move(*cleaned)};
  }
  std::vector<Polygon> halves;
  splitInHalves(*cleaned, halves);
  std::vector<Polygon> pieces;
  for (Polygon& half : halves) {
    if (isBox2DSafe(half) && area(half) >= minArea) {
      pieces.push_back(std::move(half));
    }
  }
  return pieces;
}

}  // namespace sg::geometry
