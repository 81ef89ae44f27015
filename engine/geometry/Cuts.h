#pragma once

// The geometry of breaking an object. The fragment generator passes the object's outline as its
// convex parts (from convexDecomposition, or its box), in the object's own frame in metres, plus
// extra cut points from scatterPoints, and gets back pieces that tile the outline. Both cuts cut
// with the parts' own points as well as the extra points, so even no extra points give pieces.
//
// Extra points outside the outline, or closer than kMinCutPointSpacing to a point already in use,
// are ignored; the triangle cut also ignores those closer than that to an edge of their part.
// When a piece still comes out too thin, too small or with points that had to be welded, the
// point that made it (a triangle's flattest extra corner, a Voronoi cell's site) is taken out and
// the cut made again. A sliver no point can be blamed for is merged into a neighbour whose union
// with it is convex, or else dropped and counted in CutPieces::droppedArea. Pieces never overlap,
// and their total area is the outline's to within float rounding (1e-7 of it or better) plus
// droppedArea, which in practice stays near 1e-9 of the outline's area.

#include "engine/geometry/PieceCollector.h"
#include "engine/geometry/Polygon.h"

#include <functional>
#include <vector>

namespace sg::geometry {

/// Least distance in metres between two cut points, and for the triangle cut between an extra
/// point and its part's edges.
inline constexpr float kMinCutPointSpacing = 0.01f;

/// Delaunay triangles of each part's points and the extra points inside it. `outlineParts` must
/// each pass isBox2DSafe and not overlap; throws std::invalid_argument naming the first that fails.
CutPieces triangleCut(const std::vector<Polygon>& outlineParts, const std::vector<Point>& extraPoints);

/// Voronoi cells of all the parts' points and the extra points inside the outline, each cell
/// clipped to each part and split to at most 8 points. Same preconditions as triangleCut.
CutPieces voronoiCut(const std::vector<Polygon>& outlineParts, const std::vector<Point>& extraPoints);

/// `count` points spread uniformly over `bounds` (metres), x then y of each drawn from
/// `uniform01`, which returns numbers in [0, 1): the engine's seeded generator, so that a run with
/// the same seed cuts the same way.
std::vector<Point> scatterPoints(const Box& bounds, int count, const std::function<float()>& uniform01);

}  // namespace sg::geometry
