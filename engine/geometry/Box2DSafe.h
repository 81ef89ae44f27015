#pragma once

// What a polygon must look like before it reaches Box2D. Box2D 2.4 as Debian builds it keeps its
// assertions: b2PolygonShape::Set aborts on fewer than 3 or more than 8 points, on points that
// weld together (closer than 0.0025 m), and on a hull or centroid of (nearly) no area; its gift
// wrapping can also run past 8 points when near-collinear points confuse its float tests. Every
// limit below keeps a margin over Box2D's own, so that a polygon passing isBox2DSafe is taken by
// b2PolygonShape::Set as it is: same points, same order up to a rotation.

#include "engine/geometry/Polygon.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace sg::geometry {

/// Most points Box2D takes in one polygon (b2_maxPolygonVertices).
inline constexpr std::size_t kBox2DMaxVertices = 8;
/// Closest two points of one polygon may be, in metres: twice the distance Box2D welds at.
inline constexpr float kMinVertexSpacing = 0.005f;
/// Least distance in metres of a point from the line of an edge it is not on; below this it
/// counts as collinear with that edge.
inline constexpr float kMinVertexDeviation = 1e-4f;
/// Least width in metres of a polygon, measured across from each edge.
inline constexpr float kMinThickness = 0.005f;
/// Least area in m² of a piece worth a body of its own; smaller slivers are merged or dropped.
inline constexpr float kMinPieceArea = 1e-4f;

/// The check every polygon passes before the physics adapter gives it to Box2D: 3 to 8 finite
/// points, counter-clockwise, strictly convex, and within every limit above except kMinPieceArea.
bool isBox2DSafe(std::span<const Point> polygon);
inline bool isBox2DSafe(const Polygon& polygon) { return isBox2DSafe(std::span<const Point>(polygon)); }

/// Tidies a convex outline of either winding for Box2D: welds points closer than `weldDistance`
/// metres (never less than kMinVertexSpacing), drops collinear points, turns it counter-clockwise.
/// Returns nullopt when the rest is not convex, thinner than kMinThickness or smaller than `minArea`
/// m². A polygon that already meets every limit comes back as it is. The result may have more
/// than 8 points; splitToBox2DPieces takes care of those.
std::optional<Polygon> cleanConvex(const Polygon& polygon, float weldDistance = kMinVertexSpacing,
                                   float minArea = kMinPieceArea);

/// Cleans a convex outline and, when it has more than 8 points, splits it along diagonals into
/// convex pieces that share those diagonals, each passing isBox2DSafe. Pieces under `minArea` m²
/// are left out; an outline that cleanConvex rejects gives no pieces.
std::vector<Polygon> splitToBox2DPieces(const Polygon& convex, float minArea = kMinPieceArea);

}  // namespace sg::geometry
