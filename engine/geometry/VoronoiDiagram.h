#pragma once

// The Delaunay triangulation (DelaunayTriangulation) does the hard part: exact predicates on
// integer input. The sites are mapped onto an integer grid of at most ±2^29 around their
// bounding box (its step a power of two, at most 2^-28 of the grid's half-width: below float
// precision), and every result is mapped back to metres. The Voronoi diagram is read off as the
// triangulation's dual: one Voronoi corner per Delaunay triangle, at its circumcentre, and the
// corners of triangles that share one circle are one corner. Open cells are closed by four far ghost sites, so every
// real site's cell is a bounded convex polygon; the ghosts stand far enough out that no point of the region to be cut
// is nearer one of them.

#include "engine/geometry/Polygon.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sg::geometry {

/// Indices of three sites, counter-clockwise.
using TriangleIndices = std::array<std::size_t, 3>;

/// Delaunay triangles of distinct `sites` (metres), covering their convex hull; called by the
/// triangle cut. Four or more sites on one circle are cut into triangles in one of the ways
/// that keeps every triangle's circle empty. When the first `convexOutline` sites are the
/// corners of a strictly convex counter-clockwise polygon holding all the others (a cut's
/// part and the points inside it), saying so spares finding the hull.
std::vector<TriangleIndices> delaunayTriangles(const std::vector<Point>& sites, std::size_t convexOutline = 0);

/// The corner rings of a diagram's cells, one after another in one vector; cells[i] is cell i's
/// ring of indices into the corners, counter-clockwise.
class CellRings {
 public:
  using Ring = std::span<const std::uint32_t>;

  std::size_t size() const { return ends_.size(); }
  Ring operator[](std::size_t cell) const {
    const std::uint32_t begin = cell == 0 ? 0 : ends_[cell - 1];
    return {corners_.data() + begin, corners_.data() + ends_[cell]};
  }

  class Iterator {
   public:
    Iterator(const CellRings& rings, std::size_t cell) : rings_(&rings), cell_(cell) {}
    Ring operator*() const { return (*rings_)[cell_]; }
    Iterator& operator++() {
      ++cell_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return cell_ != other.cell_; }

   private:
    const CellRings* rings_;
    std::size_t cell_;
  };
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, size()}; }

  /// Building: corners of the cell being built, then the end of that cell.
  void reserve(std::size_t cells, std::size_t corners) {
    ends_.reserve(cells);
    corners_.reserve(corners);
  }
  void addCorner(std::uint32_t corner) { corners_.push_back(corner); }
  std::size_t cornersInOpenCell() const { return corners_.size() - (ends_.empty() ? 0 : ends_.back()); }
  std::uint32_t firstInOpenCell() const { return corners_[ends_.empty() ? 0 : ends_.back()]; }
  std::uint32_t lastCorner() const { return corners_.back(); }
  void dropLastCorner() { corners_.pop_back(); }
  void endCell() { ends_.push_back(std::uint32_t(corners_.size())); }

 private:
  std::vector<std::uint32_t> corners_;
  std::vector<std::uint32_t> ends_;
};

/// Bounded Voronoi cells: corners shared between neighbouring cells, so that moving a corner
/// moves it for every cell that has it.
struct VoronoiCells {
  std::vector<Point> corners;
  CellRings cells;  ///< one per site
};

/// Voronoi cells of distinct `sites` (metres), called by the Voronoi cut; together they cover
/// `region` (and the sites' own box) entirely. Corners joined by an edge shorter than
/// `weldDistance` are merged into their mean, in every cell that has them.
VoronoiCells voronoiCells(const std::vector<Point>& sites, const Box& region, float weldDistance);

}  // namespace sg::geometry
