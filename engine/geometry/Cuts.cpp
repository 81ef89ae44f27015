#include "engine/geometry/Cuts.h"

#include "engine/geometry/Box2DSafe.h"
#include "engine/geometry/ConvexClip.h"
#include "engine/geometry/VoronoiDiagram.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace sg::geometry {
namespace {

void requireSafeParts(const std::vector<Polygon>& parts) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!isBox2DSafe(parts[i])) {
      throw std::invalid_argument("outline part " + std::to_string(i) + " is not a Box2D-safe convex polygon");
    }
  }
}

// A convex part and the lengths of its edges, edge i running from point i to the next.
struct MeasuredPart {
  explicit MeasuredPart(const Polygon& outline) : polygon(outline), lengths(outline.size()) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
      lengths[i] = distance(outline[i], outline[i + 1 == outline.size() ? 0 : i + 1]);
    }
  }
  const Polygon& polygon;
  std::vector<double> lengths;
};

// Least distance in metres from p to the edges of a convex part, negative outside it.
double depthInside(const MeasuredPart& part, Point p) {
  const Polygon& polygon = part.polygon;
  double depth = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i];
    const Point b = polygon[i + 1 == polygon.size() ? 0 : i + 1];
    depth = std::min(depth, cross(a, b, p) / part.lengths[i]);
  }
  return depth;
}

// depthInside(part, p) >= depth. At depth 0 the signs of the crosses decide it, without the
// divisions: each edge's length is positive.
bool atLeastInside(const MeasuredPart& part, Point p, double depth) {
  if (depth != 0.0) {
    return depthInside(part, p) >= depth;
  }
  const Polygon& polygon = part.polygon;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (cross(polygon[i], polygon[i + 1 == polygon.size() ? 0 : i + 1], p) < 0.0) {
      return false;
    }
  }
  return true;
}

// distance(p, q) < limit, compared squared.
bool closerThan(Point p, Point q, double limit) {
  const double dx = double(p.x) - q.x;
  const double dy = double(p.y) - q.y;
  return dx * dx + dy * dy < limit * limit;
}

bool farFromAll(const std::vector<Point>& points, Point p) {
  return std::none_of(points.begin(), points.end(), [p](Point q) { return closerThan(p, q, kMinCutPointSpacing); });
}

// Appends each candidate that lies at least `depth` metres inside one of the parts and far
// enough from every point kept so far.
void addCutPoints(std::vector<Point>& sites, const std::vector<Point>& candidates,
                  const std::vector<MeasuredPart>& parts, double depth) {
  sites.reserve(sites.size() + candidates.size());
  for (const Point& p : candidates) {
    const bool inside = std::any_of(parts.begin(), parts.end(),
                                    [&](const MeasuredPart& part) { return atLeastInside(part, p, depth); });
    if (inside && farFromAll(sites, p)) {
      sites.push_back(p);
    }
  }
}

// Runs `cut` on `sites` again and again, each time without the culprits of the pieces that came
// out as slivers or lost area to welding, until none of those has a culprit left; the last run's
// slivers are then merged. `cut(sites, take)` hands each raw piece of one run, with the site to
// take out when it comes out a sliver (if any), to `take(polygon, culprit)`; `culprit()` gives that
// site, and is asked only for a sliver.
// One site always stays, so that there is something to cut with.
template <class RawCut, class PieceCount>
CutPieces cutTakingOutCulprits(std::vector<Point> sites, const RawCut& cut, const PieceCount& expectedPieces) {
  for (;;) {
    PieceCollector collector;
    collector.reserve(expectedPieces(sites.size()));
    std::vector<bool> takeOut(sites.size(), false);
    cut(sites, [&](Polygon&& piece, const auto& culprit) {
      if (collector.add(std::move(piece))) {
        return;
      }
      if (const std::optional<std::size_t> site = culprit()) {
        takeOut[*site] = true;
      }
    });
    if (std::all_of(takeOut.begin(), takeOut.end(), [](bool out) { return out; })) {
      takeOut.front() = false;
    }
    if (std::none_of(takeOut.begin(), takeOut.end(), [](bool out) { return out; })) {
      return collector.finish();
    }
    std::vector<Point> kept;
    for (std::size_t i = 0; i < sites.size(); ++i) {
      if (!takeOut[i]) {
        kept.push_back(sites[i]);
      }
    }
    sites = std::move(kept);
  }
}

// The extra corner (index at or past `fixedCount`) of a triangle nearest the line through the
// other two, which is the one opposite the longest edge.
std::optional<std::size_t> flattestExtraCorner(const std::vector<Point>& sites, const TriangleIndices& t,
                                               std::size_t fixedCount) {
  std::optional<std::size_t> flattest;
  double longestOpposite = -1.0;
  for (std::size_t k = 0; k < 3; ++k) {
    const double opposite = distance(sites[t[(k + 1) % 3]], sites[t[(k + 2) % 3]]);
    if (t[k] >= fixedCount && opposite > longestOpposite) {
      flattest = t[k];
      longestOpposite = opposite;
    }
  }
  return flattest;
}

template <class Take>
void delaunayPieces(const std::vector<Point>& sites, std::size_t fixedCount, const Take& take) {
  for (const TriangleIndices& t : delaunayTriangles(sites, fixedCount)) {
    take(Polygon{sites[t[0]], sites[t[1]], sites[t[2]]}, [&] { return flattestExtraCorner(sites, t, fixedCount); });
  }
}

std::vector<Point> distinctPartPoints(const std::vector<Polygon>& parts) {
  std::vector<Point> points;
  for (const Polygon& part : parts) {
    for (const Point& p : part) {
      if (std::none_of(points.begin(), points.end(), [p](Point q) { return closerThan(p, q, kMinVertexSpacing); })) {
        points.push_back(p);
      }
    }
  }
  return points;
}

// `corner` moved onto the part's outline when it lies within kMinVertexSpacing of it: onto the
// part's point when near one, else onto the edge it is near.
Point snappedToPart(Point corner, const MeasuredPart& part) {
  const Polygon& polygon = part.polygon;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i];
    const Point b = polygon[i + 1 == polygon.size() ? 0 : i + 1];
    const double length = part.lengths[i];
    if (std::abs(cross(a, b, corner)) >= kMinVertexSpacing * length) {
      continue;
    }
    const double along =
        ((double(corner.x) - a.x) * (double(b.x) - a.x) + (double(corner.y) - a.y) * (double(b.y) - a.y)) / length;
    if (along < -kMinVertexSpacing || along > length + kMinVertexSpacing) {
      continue;
    }
    if (distance(corner, a) < kMinVertexSpacing) {
      return a;
    }
    if (distance(corner, b) < kMinVertexSpacing) {
      return b;
    }
    if (along > 0.0 && along < length) {
      const double t = along / length;
      return {float(a.x + t * (double(b.x) - a.x)), float(a.y + t * (double(b.y) - a.y))};
    }
  }
  return corner;
}

// Cell corners grazing the part's outline moved onto it, so that clipping makes no near-duplicate
// points; every cell sharing a corner moves with it, which keeps the cells tiling the part.
std::vector<Point> cornersSnappedToPart(std::vector<Point> corners, const MeasuredPart& part) {
  // Only a corner within the snapping distance of the part's box can be that near its outline.
  const Box box = boundingBox(part.polygon);
  const float reach = 2.0f * kMinVertexSpacing;
  for (Point& c : corners) {
    if (c.x >= box.min.x - reach && c.x <= box.max.x + reach && c.y >= box.min.y - reach && c.y <= box.max.y + reach) {
      c = snappedToPart(c, part);
    }
  }
  return corners;
}

// True for an axis-aligned rectangle (a box collider's outline): a polygon lies inside it exactly
// when its bounding box does, so that clipping it would change nothing.
bool isAxisAlignedRectangle(const Polygon& part) {
  if (part.size() != 4) {
    return false;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const Point a = part[i];
    const Point b = part[(i + 1) % 4];
    if (a.x != b.x && a.y != b.y) {
      return false;
    }
  }
  return true;
}

bool boxInside(const Box& inner, const Box& outer) {
  return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
         inner.max.y <= outer.max.y;
}

// Each cell clipped to each part; a sliver's culprit is the cell's own site. Any site may go,
// the parts' corners too: the cells tile the parts (inside `region`) whichever sites are left.
template <class Take>
void voronoiPieces(const std::vector<MeasuredPart>& parts, const Box& region, const std::vector<Point>& sites,
                   const Take& take) {
  const VoronoiCells voronoi = voronoiCells(sites, region, kMinVertexSpacing);
  for (const MeasuredPart& part : parts) {
    const Box partBox = boundingBox(part.polygon);
    const bool rectangle = isAxisAlignedRectangle(part.polygon);
    const std::vector<Point> corners = cornersSnappedToPart(voronoi.corners, part);
    for (std::size_t site = 0; site < sites.size(); ++site) {
      const CellRings::Ring ring = voronoi.cells[site];
      if (ring.empty()) {
        continue;
      }
      Box cellBox{corners[ring.front()], corners[ring.front()]};
      for (const std::uint32_t corner : ring) {
        const Point p = corners[corner];
        cellBox.min = {std::min(cellBox.min.x, p.x), std::min(cellBox.min.y, p.y)};
        cellBox.max = {std::max(cellBox.max.x, p.x), std::max(cellBox.max.y, p.y)};
      }
      if (!boxesMeet(partBox, cellBox, 0.0f)) {
        continue;
      }
      Polygon cell;
      cell.reserve(ring.size() + part.polygon.size());
      for (const std::uint32_t corner : ring) {
        cell.push_back(corners[corner]);
      }
      const auto culprit = [site] { return std::optional<std::size_t>(site); };
      if (rectangle && boxInside(cellBox, partBox)) {
        if (cell.size() >= 3) {
          take(std::move(cell), culprit);
        }
        continue;
      }
      Polygon clipped = clipToConvex(std::move(cell), part.polygon);
      if (clipped.size() >= 3) {
        take(std::move(clipped), culprit);
      }
    }
  }
}

std::vector<MeasuredPart> measured(const std::vector<Polygon>& parts) {
  return std::vector<MeasuredPart>(parts.begin(), parts.end());
}

}  // namespace

CutPieces triangleCut(const std::vector<Polygon>& outlineParts, const std::vector<Point>& extraPoints) {
  requireSafeParts(outlineParts);
  CutPieces all;
  for (const Polygon& part : outlineParts) {
    std::vector<Point> sites = part;
    addCutPoints(sites, extraPoints, {MeasuredPart(part)}, kMinCutPointSpacing);
    const std::size_t fixedCount = part.size();
    // A triangulation of n points whose hull is the part's fixedCount corners has 2n - fixedCount - 2 triangles.
    CutPieces pieces = cutTakingOutCulprits(
        std::move(sites),
        [fixedCount](const std::vector<Point>& kept, const auto& take) { delaunayPieces(kept, fixedCount, take); },
        [fixedCount](std::size_t n) { return 2 * n - std::min(2 * n, fixedCount + 2); });
    if (outlineParts.size() == 1) {
      return pieces;
    }
    all.pieces.insert(all.pieces.end(), std::make_move_iterator(pieces.pieces.begin()),
                      std::make_move_iterator(pieces.pieces.end()));
    all.droppedArea += pieces.droppedArea;
  }
  return all;
}

CutPieces voronoiCut(const std::vector<Polygon>& outlineParts, const std::vector<Point>& extraPoints) {
  requireSafeParts(outlineParts);
  if (outlineParts.empty()) {
    return {};
  }
  const std::vector<MeasuredPart> parts = measured(outlineParts);
  std::vector<Point> sites = distinctPartPoints(outlineParts);
  const Box region = boundingBox(sites);
  addCutPoints(sites, extraPoints, parts, 0.0);
  return cutTakingOutCulprits(
      std::move(sites),
      [&parts, region](const std::vector<Point>& kept, const auto& take) { voronoiPieces(parts, region, kept, take); },
      [&parts](std::size_t n) { return n * parts.size(); });
}

std::vector<Point> scatterPoints(const Box& bounds, int count, const std::function<float()>& uniform01) {
  std::vector<Point> points;
  points.reserve(std::size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const float x = bounds.min.x + uniform01() * (bounds.max.x - bounds.min.x);
    const float y = bounds.min.y + uniform01() * (bounds.max.y - bounds.min.y);
    points.push_back({x, y});
  }
  return points;
}

}  // namespace sg::geometry
