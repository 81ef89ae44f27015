#include "engine/geometry/ConvexDecomposition.h"

#include "engine/geometry/Box2DSafe.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

// An outline is first tidied (welded, collinear points dropped, made counter-clockwise) and
// checked for crossing edges, then cut into triangles by ear clipping, always taking the fattest
// ear so that no sliver triangle is made where a better one exists. Hertel-Mehlhorn merging then
// removes every diagonal whose removal keeps the merged piece convex and within Box2D's 8 points.

namespace sg::geometry {
namespace {

using Ring = std::vector<std::size_t>;  // indices into the tidied outline, counter-clockwise

// The tidied outline, remembering where each point came from in the caller's outline.
struct Outline {
  Polygon points;
  std::vector<std::size_t> sourceIndex;

  std::size_t size() const { return points.size(); }
  Point at(std::size_t i) const { return points[i % size()]; }
  void erase(std::size_t i) {
    points.erase(points.begin() + std::ptrdiff_t(i));
    sourceIndex.erase(sourceIndex.begin() + std::ptrdiff_t(i));
  }
};

std::string edgeName(const Outline& outline, std::size_t i) {
  return std::to_string(outline.sourceIndex[i]) + "-" + std::to_string(outline.sourceIndex[(i + 1) % outline.size()]);
}

Outline weldedOutline(const Polygon& simple) {
  Outline outline;
  for (std::size_t i = 0; i < simple.size(); ++i) {
    const Point p = simple[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      throw InvalidOutline("outline point " + std::to_string(i) + " is not a finite number", i);
    }
    if (outline.points.empty() || distance(outline.points.back(), p) >= kMinVertexSpacing) {
      outline.points.push_back(p);
      outline.sourceIndex.push_back(i);
    }
  }
  while (outline.size() > 1 && distance(outline.points.back(), outline.points.front()) < kMinVertexSpacing) {
    outline.erase(outline.size() - 1);
  }
  if (outline.size() < 3) {
    throw InvalidOutline("outline has " + std::to_string(outline.size()) + " distinct points; at least 3 are needed",
                         0);
  }
  return outline;
}

void rejectFlatOutline(const Outline& outline) {
  std::size_t farthest = 0;
  for (std::size_t i = 1; i < outline.size(); ++i) {
    if (distance(outline.at(0), outline.at(i)) > distance(outline.at(0), outline.at(farthest))) {
      farthest = i;
    }
  }
  const double length = distance(outline.at(0), outline.at(farthest));
  const bool flat = std::all_of(outline.points.begin(), outline.points.end(), [&](Point p) {
    return std::abs(cross(outline.at(0), outline.at(farthest), p)) / length < kMinVertexDeviation;
  });
  if (flat) {
    throw InvalidOutline("outline encloses no area: its points lie on one line", 0);
  }
}

// Drops points that lie on the straight line between their neighbours; a point nearly on that
// line but outside the span between them is where the outline turns back on itself.
void dropCollinearPoints(Outline& outline) {
  for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
    const Point before = outline.at(i + outline.size() - 1);
    const Point here = outline.at(i);
    const Point after = outline.at(i + 1);
    const double span = distance(before, after);
    if (span > 0.0 && std::abs(cross(before, after, here)) / span >= kMinVertexDeviation) {
      ++i;
      continue;
    }
    const double along = (double(here.x) - before.x) * (double(after.x) - before.x) +
                         (double(here.y) - before.y) * (double(after.y) - before.y);
    if (along <= 0.0 || along >= span * span) {
      throw InvalidOutline("outline folds back on itself at point " + std::to_string(outline.sourceIndex[i]),
                           outline.sourceIndex[i]);
    }
    outline.erase(i);
    i = 0;
  }
  if (outline.size() < 3) {
    throw InvalidOutline("outline encloses no area: its points lie on one line", 0);
  }
}

// True when p, known to lie on the line through a and b, lies between them (ends included).
bool withinSpan(Point a, Point b, Point p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// True when segments ab and cd cross or touch.
bool segmentsMeet(Point a, Point b, Point c, Point d) {
  const double c1 = cross(a, b, c);
  const double c2 = cross(a, b, d);
  const double c3 = cross(c, d, a);
  const double c4 = cross(c, d, b);
  if (((c1 > 0.0 && c2 < 0.0) || (c1 < 0.0 && c2 > 0.0)) && ((c3 > 0.0 && c4 < 0.0) || (c3 < 0.0 && c4 > 0.0))) {
    return true;
  }
  return (c1 == 0.0 && withinSpan(a, b, c)) || (c2 == 0.0 && withinSpan(a, b, d)) ||
         (c3 == 0.0 && withinSpan(c, d, a)) || (c4 == 0.0 && withinSpan(c, d, b));
}

void rejectMeetingEdges(const Outline& outline) {
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) {
        continue;  // neighbours through the closing edge
      }
      if (segmentsMeet(outline.at(i), outline.at(i + 1), outline.at(j), outline.at(j + 1))) {
        throw InvalidOutline(
            "outline edge " + edgeName(outline, i) + " crosses or touches edge " + edgeName(outline, j),
            outline.sourceIndex[i]);
      }
    }
  }
}

Outline tidiedCounterClockwise(const Polygon& simple) {
  Outline outline = weldedOutline(simple);
  rejectFlatOutline(outline);
  dropCollinearPoints(outline);
  rejectMeetingEdges(outline);
  if (signedArea(outline.points) < 0.0) {
    std::reverse(outline.points.begin(), outline.points.end());
    std::reverse(outline.sourceIndex.begin(), outline.sourceIndex.end());
  }
  return outline;
}

bool insideOrOnTriangle(Point a, Point b, Point c, Point p) {
  return cross(a, b, p) >= 0.0 && cross(b, c, p) >= 0.0 && cross(c, a, p) >= 0.0;
}

// Least height of the triangle, the measure of how fat an ear is.
double leastHeight(Point a, Point b, Point c) {
  const double longest = std::max({distance(a, b), distance(b, c), distance(c, a)});
  return cross(a, b, c) / longest;
}

std::optional<std::size_t> fattestEar(const Outline& outline, const Ring& remaining) {
  std::optional<std::size_t> best;
  double bestHeight = 0.0;
  const std::size_t n = remaining.size();
  for (std::size_t k = 0; k < n; ++k) {
    const Point a = outline.points[remaining[(k + n - 1) % n]];
    const Point b = outline.points[remaining[k]];
    const Point c = outline.points[remaining[(k + 1) % n]];
    const double height = leastHeight(a, b, c);
    if (height <= bestHeight) {
      continue;
    }
    const bool empty = std::none_of(remaining.begin(), remaining.end(), [&](std::size_t other) {
      const Point p = outline.points[other];
      return p != a && p != b && p != c && insideOrOnTriangle(a, b, c, p);
    });
    if (empty) {
      best = k;
      bestHeight = height;
    }
  }
  return best;
}

std::vector<Ring> earClip(const Outline& outline) {
  Ring remaining(outline.size());
  for (std::size_t i = 0; i < remaining.size(); ++i) {
    remaining[i] = i;
  }
  std::vector<Ring> triangles;
  while (remaining.size() > 3) {
    const std::optional<std::size_t> ear = fattestEar(outline, remaining);
    if (!ear) {
      throw InvalidOutline(
          "outline cannot be cut into triangles near point " + std::to_string(outline.sourceIndex[remaining.front()]),
          outline.sourceIndex[remaining.front()]);
    }
    const std::size_t n = remaining.size();
    triangles.push_back({remaining[(*ear + n - 1) % n], remaining[*ear], remaining[(*ear + 1) % n]});
    remaining.erase(remaining.begin() + std::ptrdiff_t(*ear));
  }
  triangles.push_back(remaining);
  return triangles;
}

// Position in `ring` of the edge from u to v, if the ring has it.
std::optional<std::size_t> findEdge(const Ring& ring, std::size_t u, std::size_t v) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (ring[i] == u && ring[(i + 1) % ring.size()] == v) {
      return i;
    }
  }
  return std::nullopt;
}

bool convexAt(const Outline& outline, const Ring& ring, std::size_t k) {
  const std::size_t n = ring.size();
  const Point before = outline.points[ring[(k + n - 1) % n]];
  const Point after = outline.points[ring[(k + 1) % n]];
  return cross(before, outline.points[ring[k]], after) / distance(before, after) >= kMinVertexDeviation;
}

// a and b joined along their shared diagonal, if they share one and the join is convex and
// small enough for Box2D.
std::optional<Ring> joinAcrossDiagonal(const Outline& outline, const Ring& a, const Ring& b) {
  if (a.size() + b.size() - 2 > kBox2DMaxVertices) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::size_t u = a[i];
    const std::size_t v = a[(i + 1) % a.size()];
    const std::optional<std::size_t> j = findEdge(b, v, u);
    if (!j) {
      continue;
    }
    Ring joined;
    for (std::size_t k = 1; k <= a.size(); ++k) {
      joined.push_back(a[(i + k) % a.size()]);  // v ... u round a
    }
    for (std::size_t k = 2; k < b.size(); ++k) {
      joined.push_back(b[(*j + k) % b.size()]);  // past u round b, up to before v
    }
    const std::size_t uAt = a.size() - 1;
    if (convexAt(outline, joined, 0) && convexAt(outline, joined, uAt)) {
      return joined;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

bool mergeOnePair(const Outline& outline, std::vector<Ring>& pieces) {
  for (std::size_t a = 0; a < pieces.size(); ++a) {
    for (std::size_t b = a + 1; b < pieces.size(); ++b) {
      if (std::optional<Ring> joined = joinAcrossDiagonal(outline, pieces[a], pieces[b])) {
        pieces[a] = std::move(*joined);
        pieces.erase(pieces.begin() + std::ptrdiff_t(b));
        return true;
      }
    }
  }
  return false;
}

Polygon safePiece(const Outline& outline, const Ring& ring) {
  Polygon polygon;
  for (std::size_t i : ring) {
    polygon.push_back(outline.points[i]);
  }
  std::optional<Polygon> cleaned = cleanConvex(polygon, kMinVertexSpacing, 0.0f);
  if (!cleaned || !isBox2DSafe(*cleaned)) {
    std::string points;
    for (std::size_t i : ring) {
      points += (points.empty() ? "" : ", ") + std::to_string(outline.sourceIndex[i]);
    }
    throw InvalidOutline("outline is too thin for Box2D (under " +
                             std::to_string(std::lround(kMinThickness * 1000.0f)) +
                             " mm wide) in the part between points " + points,
                         outline.sourceIndex[ring.front()]);
  }
  return *cleaned;
}

}  // namespace

InvalidOutline::InvalidOutline(const std::string& message, std::size_t vertexIndex)
    : std::invalid_argument(message), vertexIndex_(vertexIndex) {}

std::vector<Polygon> convexDecomposition(const Polygon& simple) {
  const Outline outline = tidiedCounterClockwise(simple);
  std::vector<Ring> pieces = earClip(outline);
  while (mergeOnePair(outline, pieces)) {
  }
  std::vector<Polygon> polygons;
  for (const Ring& ring : pieces) {
    polygons.push_back(safePiece(outline, ring));
  }
  return polygons;
}

}  // namespace sg::geometry
