#include "engine/geometry/Box2DSafe.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sg::geometry {
namespace {

// Distance in metres of `p` left of the line through a and b (negative on its right).
double leftOfLine(Point a, Point b, Point p) { return cross(a, b, p) / distance(a, b); }

bool allFinite(std::span<const Point> polygon) {
  return std::all_of(polygon.begin(), polygon.end(), [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

bool pointsWellSpaced(std::span<const Point> polygon) {
  const double leastSquared = double(kMinVertexSpacing) * kMinVertexSpacing;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    for (std::size_t j = i + 1; j < polygon.size(); ++j) {
      const double dx = double(polygon[i].x) - polygon[j].x;
      const double dy = double(polygon[i].y) - polygon[j].y;
      if (dx * dx + dy * dy < leastSquared) {
        return false;
      }
    }
  }
  return true;
}

// Calls `judge(nearest, farthest, a, b)` for each edge from a to b with the least and the
// greatest cross(a, b, point) of the other points, until it returns false; returns false then.
template <class Judge>
bool everyEdgePasses(std::span<const Point> polygon, const Judge& judge) {
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point a = polygon[i];
    const Point b = polygon[i + 1 == n ? 0 : i + 1];
    // A point's distance from the edge's line is cross / length. Scaling by the positive
    // 1 / length keeps the points' order (rounding included), so only the nearest and the
    // farthest point need the product.
    double nearest = std::numeric_limits<double>::infinity();
    double farthest = 0.0;
    // Every point but a and b, in two runs that need no wrapping.
    auto measure = [&](std::size_t from, std::size_t to) {
      for (std::size_t j = from; j < to; ++j) {
        const double side = cross(a, b, polygon[j]);
        nearest = std::min(nearest, side);
        farthest = std::max(farthest, side);
      }
    };
    measure(i + 2, n);
    measure(i + 1 == n ? 1 : 0, i);
    if (!judge(nearest, farthest, a, b)) {
      return false;
    }
  }
  return true;
}

// Width across from the narrowest edge, or a negative value when some point is not at least
// kMinVertexDeviation left of every edge it is not on (not convex, collinear, or clockwise).
double convexWidth(std::span<const Point> polygon) {
  double width = std::numeric_limits<double>::infinity();
  const bool convex = everyEdgePasses(polygon, [&width](double nearest, double farthest, Point a, Point b) {
    const double perLength = 1.0 / distance(a, b);
    if (nearest * perLength < kMinVertexDeviation) {
      return false;
    }
    width = std::min(width, std::max(0.0, farthest * perLength));  // 0 for a NaN, as from a zero-length edge
    return true;
  });
  return convex ? width : -1.0;
}

// convexWidth(polygon) >= kMinThickness, mostly without a square root and a division per edge:
// when the squares of the nearest and farthest crosses clear the squared limits times the
// squared length by a margin far above rounding, the products with 1 / length clear the limits
// too. Only an edge within that margin of a limit takes the exact test.
bool convexAndThick(std::span<const Point> polygon) {
  return everyEdgePasses(polygon, [](double nearest, double farthest, Point a, Point b) {
    const double dx = double(a.x) - b.x;
    const double dy = double(a.y) - b.y;
    const double lengthSquared = dx * dx + dy * dy;
    constexpr double kMargin = 1.0 + 1e-9;
    constexpr double kDeviation = kMinVertexDeviation;
    constexpr double kThickness = kMinThickness;
    if (nearest > 0.0 && nearest * nearest >= kDeviation * kDeviation * kMargin * lengthSquared &&
        farthest * farthest >= kThickness * kThickness * kMargin * lengthSquared) {
      return true;
    }
    const double perLength = 1.0 / std::sqrt(lengthSquared);  // 1 / distance(a, b)
    return !(nearest * perLength < kMinVertexDeviation) && farthest * perLength >= kMinThickness;
  });
}

// Every Box2D limit but the number of points.
bool meetsShapeLimits(std::span<const Point> polygon) {
  return polygon.size() >= 3 && allFinite(polygon) && pointsWellSpaced(polygon) && convexAndThick(polygon);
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
