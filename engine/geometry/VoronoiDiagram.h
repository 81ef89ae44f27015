#pragma once

// The Delaunay triangulation (DelaunayTriangulation) does the hard part: exact predicates on
// integer input. The sites are mapped onto an integer grid of at most ±2^29 around their
// bounding box (a power-of-two step of at most 4e-9 of its size, below float precision), and
// every result is mapped back to metres. The Voronoi diagram is read off as the triangulation's dual: one Voronoi corner per
// Delaunay triangle, at its circumcentre, and the corners of triangles that share one circle are
// one corner. Open cells are closed by four far ghost sites, so every real site's cell is a
// bounded convex polygon; the ghosts stand far enough out that no point of the region to be cut
// is nearer one of them.

#include "engine/geometry/Polygon.h"

#include <array>
#include <cstddef>
#include <vector>

namespace sg::geometry {

/// Indices of three sites, counter-clockwise.
using TriangleIndices = std::array<std::size_t, 3>;

/// Delaunay triangles of distinct `sites` (metres), covering their convex hull; called by the
/// triangle cut. Four or more sites on one circle are cut into triangles in one of the ways
/// that keeps every triangle's circle empty.
std::vector<TriangleIndices> delaunayTriangles(const std::vector<Point>& sites);

/// Bounded Voronoi cells: corners shared between neighbouring cells, so that moving a corner
/// moves it for every cell that has it.
struct VoronoiCells {
    std::vector<Point> corners;
    std::vector<std::vector<std::size_t>> cells; ///< one per site, counter-clockwise indices into corners
};

/// Voronoi cells of distinct `sites` (metres), called by the Voronoi cut; together they cover
/// `region` (and the sites' own box) entirely. Corners joined by an edge shorter than
/// `weldDistance` are merged into their mean, in every cell that has them.
VoronoiCells voronoiCells(const std::vector<Point>& sites, const Box& region, float weldDistance);

} // namespace sg::geometry
