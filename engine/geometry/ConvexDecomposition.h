#pragma once

#include "engine/geometry/Polygon.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace sg::geometry {

/// Thrown by convexDecomposition for an outline that cannot become Box2D polygons. what() says
/// what is wrong in words a level author can act on; vertexIndex() is the offending point's index
/// in the outline as the caller passed it.
class InvalidOutline : public std::invalid_argument {
 public:
  /// Made by convexDecomposition only.
  InvalidOutline(const std::string& message, std::size_t vertexIndex);

  /// Index of the offending point in the caller's outline.
  std::size_t vertexIndex() const { return vertexIndex_; }

 private:
  std::size_t vertexIndex_;
};

/// Called by the scene loader and the fragment generator for a polygon collider: cuts a simple
/// outline (concave or not, either winding, metres) into convex pieces that share edges, cover it
/// exactly and each pass isBox2DSafe. Points closer than kMinVertexSpacing are welded and collinear
/// ones dropped first. Throws InvalidOutline for fewer than 3 distinct points, a non-finite
/// coordinate, edges that cross, touch or fold back, no enclosed area, or a part thinner than
/// kMinThickness (which is also what an outline that nearly touches itself gets).
std::vector<Polygon> convexDecomposition(const Polygon& simple);

}  // namespace sg::geometry
