#include "engine/geometry/PieceCollector.h"

#include "engine/geometry/Box2DSafe.h"

#include <boost/geometry/algorithms/convex_hull.hpp>
#include <boost/geometry/geometries/multi_point.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/geometries/ring.hpp>
#include <boost/geometry/strategies/strategies.hpp>

#include <cmath>
#include <iterator>
#include <optional>

BOOST_GEOMETRY_REGISTER_POINT_2D(sg::geometry::Point, float, boost::geometry::cs::cartesian, x, y)

namespace sg::geometry {
namespace {

// Share of a piece's area that float rounding may move: a cleaned piece that differs by more has
// lost area to welding, and the hull of two pieces that exceeds their sum by more is not their
// union (it would overlap a third piece).
constexpr double kMergeSlack = 1e-6;

double totalArea(const std::vector<Polygon>& polygons) {
  double sum = 0.0;
  for (const Polygon& p : polygons) {
    sum += area(p);
  }
  return sum;
}

Polygon convexHull(const Polygon& a, const Polygon& b) {
  boost::geometry::model::multi_point<Point> points(a.begin(), a.end());
  points.insert(points.end(), b.begin(), b.end());
  boost::geometry::model::ring<Point, false, false> hull;  // counter-clockwise, not closed
  boost::geometry::convex_hull(points, hull);
  return Polygon(hull.begin(), hull.end());
}

// The hull of a and b when it is their union, i.e. when they share an edge and together are
// convex.
std::optional<Polygon> convexUnion(const Polygon& a, const Polygon& b) {
  if (!boxesMeet(boundingBox(a), boundingBox(b), kMinVertexSpacing)) {
    return std::nullopt;
  }
  const double pairArea = area(a) + area(b);
  Polygon hull = convexHull(a, b);
  if (area(hull) - pairArea > kMergeSlack * pairArea) {
    return std::nullopt;
  }
  return hull;
}

}  // namespace

bool PieceCollector::add(Polygon&& rawPiece) {
  // Most raw pieces need no cleaning: splitToBox2DPieces would give them back as they are.
  if (isBox2DSafe(rawPiece) && area(rawPiece) >= kMinPieceArea) {
    pieces_.push_back(std::move(rawPiece));
    return true;
  }
  return add(static_cast<const Polygon&>(rawPiece));
}

bool PieceCollector::add(const Polygon& rawPiece) {
  std::vector<Polygon> safe = splitToBox2DPieces(rawPiece);
  if (safe.empty()) {
    slivers_.push_back(rawPiece);
    return false;
  }
  const double lost = std::abs(area(rawPiece) - totalArea(safe));
  droppedArea_ += lost;
  pieces_.insert(pieces_.end(), std::make_move_iterator(safe.begin()), std::make_move_iterator(safe.end()));
  return lost <= kMergeSlack * area(rawPiece);
}

bool PieceCollector::mergeIntoPiece(const Polygon& sliver) {
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const std::optional<Polygon> joined = convexUnion(sliver, pieces_[i]);
    if (!joined) {
      continue;
    }
    std::vector<Polygon> safe = splitToBox2DPieces(*joined);
    if (safe.empty()) {
      continue;
    }
    droppedArea_ += std::abs(area(sliver) + area(pieces_[i]) - totalArea(safe));
    pieces_[i] = std::move(safe.front());
    pieces_.insert(pieces_.end(), std::make_move_iterator(safe.begin() + 1), std::make_move_iterator(safe.end()));
    return true;
  }
  return false;
}

// Two slivers side by side become one polygon, which add() keeps as a piece if it is big
// enough and as a sliver otherwise.
bool PieceCollector::mergeIntoSliver(const Polygon& sliver) {
  for (std::size_t j = 0; j < slivers_.size(); ++j) {
    if (std::optional<Polygon> joined = convexUnion(sliver, slivers_[j])) {
      droppedArea_ += std::abs(area(sliver) + area(slivers_[j]) - area(*joined));
      slivers_.erase(slivers_.begin() + std::ptrdiff_t(j));
      add(std::move(*joined));
      return true;
    }
  }
  return false;
}

CutPieces PieceCollector::finish() {
  while (!slivers_.empty()) {
    const Polygon sliver = std::move(slivers_.back());
    slivers_.pop_back();
    if (!mergeIntoPiece(sliver) && !mergeIntoSliver(sliver)) {
      droppedArea_ += area(sliver);
    }
  }
  return {std::move(pieces_), float(droppedArea_)};
}

}  // namespace sg::geometry
