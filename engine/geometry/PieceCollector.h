#pragma once

#include "engine/geometry/Polygon.h"

#include <vector>

namespace sg::geometry {

/// What a cut returns.
struct CutPieces {
  std::vector<Polygon> pieces;  ///< counter-clockwise, each passing isBox2DSafe, none overlapping
  /// Area in m² that the pieces miss or cover twice: slivers that could not be merged into a
  /// neighbour, plus what welding near points moved. The pieces' total area is the outline's
  /// within this plus float rounding.
  float droppedArea = 0.0f;
};

/// Gathers the raw convex pieces of one cut, which tile the outline exactly, and turns them into
/// Box2D-safe ones while keeping the tiling: a piece too thin or small for a body of its own (a
/// sliver) is merged into a neighbouring piece, or else into another sliver, wherever their union
/// is convex; only a sliver that never finds such a neighbour is dropped, and counted.
class PieceCollector {
 public:
  /// Called by the cuts with each raw piece, convex and counter-clockwise (repeated or collinear
  /// points allowed). Returns true when it is kept whole; false when it is a sliver, kept aside
  /// for merging, or lost area to welding.
  bool add(const Polygon& rawPiece);
  /// The same, taking the piece over: one that is already Box2D-safe is kept without a copy.
  bool add(Polygon&& rawPiece);

  /// Room for `count` pieces, when the cut knows about how many it makes.
  void reserve(std::size_t count) { pieces_.reserve(count); }

  /// Merges the slivers into their neighbours and hands over the result; call once, last.
  CutPieces finish();

 private:
  bool mergeIntoPiece(const Polygon& sliver);
  bool mergeIntoSliver(const Polygon& sliver);

  std::vector<Polygon> pieces_;
  std::vector<Polygon> slivers_;
  double droppedArea_ = 0.0;
};

}  // namespace sg::geometry
