/*
 * Feeds small polygons to a PieceCollector and checks what finish() hands back: the pieces and the
 * area given up on the way. The tests add their pieces first and call finish() once at the end,
 * because a sliver's fate depends on the neighbours it has. The boolean from add() tells a piece
 * kept as given from one that is too thin or had to be changed.
 */
#include "engine/geometry/PieceCollector.h"

#include "engine/geometry/Box2DSafe.h"
#include "tests/engine/geometry/CoverCheck.h"

#include <gtest/gtest.h>

namespace sg::geometry {
namespace {

Polygon rectangle(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

TEST(PieceCollector, KeepsASafePieceWhole) {
  PieceCollector collector;
  EXPECT_TRUE(collector.add(rectangle(0, 0, 1, 1)));
  const CutPieces result = collector.finish();
  EXPECT_EQ(result.pieces, std::vector<Polygon>{rectangle(0, 0, 1, 1)});
  EXPECT_EQ(result.droppedArea, 0.0f);
}

TEST(PieceCollector, MergesASliverIntoTheNeighbourItCompletesConvexly) {
  PieceCollector collector;
  EXPECT_TRUE(collector.add(rectangle(0, 0, 1, 0.498f)));
  // The strips share the edge at y = 0.498, so their union is the convex rectangle 1 × 0.5 with
  // area 0.5.
  EXPECT_FALSE(collector.add(rectangle(0, 0.498f, 1, 0.5f)));  // 2 mm thick
  const CutPieces result = collector.finish();
  ASSERT_EQ(result.pieces.size(), 1u);
  EXPECT_NEAR(area(result.pieces[0]), 0.5, 1e-6);
  EXPECT_LT(result.droppedArea, 1e-6f);
}

TEST(PieceCollector, JoinsSliversSideBySideIntoOnePiece) {
  PieceCollector collector;
  EXPECT_FALSE(collector.add(rectangle(0, 0, 1, 0.004f)));
  EXPECT_FALSE(collector.add(rectangle(0, 0.004f, 1, 0.008f)));
  const CutPieces result = collector.finish();
  ASSERT_EQ(result.pieces.size(), 1u);
  EXPECT_NEAR(area(result.pieces[0]), 0.008, 1e-7);
}

TEST(PieceCollector, DropsAndCountsASliverThatNoNeighbourTakesConvexly) {
  PieceCollector collector;
  collector.add(rectangle(0, 0, 1, 1));
  // Half of 0.2 × 0.002 gives area 0.0002. Joined to the square, the bump would make reflex
  // corners at x = 0.4 and x = 0.6.
  collector.add({{0.4f, 1}, {0.6f, 1}, {0.5f, 1.002f}});  // a bump on the square's top edge
  const CutPieces result = collector.finish();
  EXPECT_EQ(result.pieces, std::vector<Polygon>{rectangle(0, 0, 1, 1)});
  EXPECT_NEAR(result.droppedArea, 0.0002, 1e-7);
}

TEST(PieceCollector, CountsTheAreaAPieceLosesToWelding) {
  PieceCollector collector;
  // The corner 3 mm off (1, 0) is welded away, and with it a thin triangle of 1 mm².
  EXPECT_FALSE(collector.add({{0, 0}, {1, 0}, {1.002f, 0.002f}, {1, 1}, {0, 1}}));
  const CutPieces result = collector.finish();
  ASSERT_EQ(result.pieces.size(), 1u);
  EXPECT_TRUE(isBox2DSafe(result.pieces[0]));
  EXPECT_NEAR(result.droppedArea, 0.001, 1e-5);
}

}  // namespace
}  // namespace sg::geometry
