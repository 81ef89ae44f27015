// The triangles of line and trail renderers, and the life of trail points.

#include <gtest/gtest.h>

#include "engine/render/RendererStrips.h"
#include "engine/render/TrailPath.h"
#include "tests/engine/render/RenderFixture.h"

namespace sg {
namespace {

class StripGeometryTest : public RenderFixture {
 protected:
  // 100 pixels per metre, world (0, 0) at drawing pixel (500, 500).
  ScreenMapping mapping{{0, 0}, 5, 1000, 1000};
  std::vector<StripGeometry::StripPoint> points;
  StripGeometry strip;

  Vec2 vertex(int i) const { return {strip.vertices()[i].position.x, strip.vertices()[i].position.y}; }
};

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_F(StripGeometryTest, AStraightLineIsAQuadOfItsWidth) {
  LineRenderer& line = add<LineRenderer>(object("line"));
  line.positions = {{0, 0}, {2, 0}};
  line.width = 0.5f;
  RendererStrips::ofLine(line, mapping, points);
  strip.build(points);
  ASSERT_EQ(strip.vertices().size(), 4u);
  // Each point gives its left side, then its right side (drawing y runs down).
  expectNear(vertex(0), {500, 525});
  expectNear(vertex(1), {500, 475});
  expectNear(vertex(2), {700, 525});
  expectNear(vertex(3), {700, 475});
  EXPECT_EQ(strip.indices(), (std::vector<int>{0, 1, 2, 1, 3, 2}));
}

TEST_F(StripGeometryTest, AStartGapLeavesTheFirstMetresOfALineUndrawn) {
  LineRenderer& line = add<LineRenderer>(object("line"));
  line.positions = {{0, 0}, {1, 0}, {1, 2}};
  struct Case {
    float gap;
    std::vector<Vec2> drawn;  // drawing pixels
  };
  for (const Case& c : {Case{0, {{500, 500}, {600, 500}, {600, 300}}}, Case{0.5f, {{550, 500}, {600, 500}, {600, 300}}},
                        Case{1, {{600, 500}, {600, 300}}}, Case{2, {{600, 400}, {600, 300}}}, Case{3.5f, {}}}) {
    line.startGap = c.gap;
    RendererStrips::ofLine(line, mapping, points);
    ASSERT_EQ(points.size(), c.drawn.size()) << c.gap;
    for (std::size_t i = 0; i < points.size(); ++i) expectNear(points[i].position, c.drawn[i]);
  }
}

TEST_F(StripGeometryTest, CornersAreMitredAndCapped) {
  // A right angle: the mitre reaches sqrt(2) half-widths along the bisector.
  strip.build({{{0, 0}, 10, {}}, {{100, 0}, 10, {}}, {{100, 100}, 10, {}}});
  ASSERT_EQ(strip.vertices().size(), 6u);
  expectNear(vertex(2), {90, 10});
  expectNear(vertex(3), {110, -10});
  // A hairpin would spike; the mitre stops at twice the half-width.
  strip.build({{{0, 0}, 10, {}}, {{100, 0}, 10, {}}, {{0, 1}, 10, {}}});
  Vec2 tip = vertex(2) - Vec2{100, 0};
  EXPECT_LE(tip.magnitude(), 20.001f);
}

TEST_F(StripGeometryTest, FewerThanTwoDistinctPointsDrawNothing) {
  for (const auto& input : std::vector<std::vector<StripGeometry::StripPoint>>{
           {}, {{{5, 5}, 1, {}}}, {{{5, 5}, 1, {}}, {{5.001f, 5}, 1, {}}}}) {
    strip.build(input);
    EXPECT_TRUE(strip.vertices().empty());
    EXPECT_TRUE(strip.indices().empty());
  }
}

TEST_F(StripGeometryTest, TrailPointsExpireAfterTheTrailTime) {
  TrailRenderer& trail = add<TrailRenderer>(object("trail"));
  trail.time = 0.5f;
  TrailPath::advance(trail, {0, 0}, 0.0f);
  TrailPath::advance(trail, {1, 0}, 0.3f);
  TrailPath::advance(trail, {1.001f, 0}, 0.4f);  // too close to the last point to lay another
  ASSERT_EQ(trail.points.size(), 2u);
  TrailPath::advance(trail, {2, 0}, 0.6f);  // the first point is now 0.6 s old
  ASSERT_EQ(trail.points.size(), 2u);
  EXPECT_EQ(trail.points[0].position, (Vec2{1, 0}));
  EXPECT_EQ(trail.points[1].position, (Vec2{2, 0}));
  TrailPath::advance(trail, {2, 0}, 1.2f);  // at rest long enough: only the head is left
  EXPECT_EQ(trail.points.size(), 1u);
}

TEST_F(StripGeometryTest, TrailsNarrowAndFadeToTheTail) {
  TrailRenderer& trail = add<TrailRenderer>(object("trail"));
  trail.time = 1;
  trail.width = 0.2f;
  trail.color = {1, 1, 1, 1};
  trail.points = {{{0, 0}, 0.0f}, {{1, 0}, 0.5f}, {{2, 0}, 1.0f}};
  RendererStrips::ofTrail(trail, mapping, 1.0f, points);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_FLOAT_EQ(points[0].halfWidth, 0);
  EXPECT_FLOAT_EQ(points[1].halfWidth, 5);
  EXPECT_FLOAT_EQ(points[2].halfWidth, 10);
  EXPECT_EQ(points[0].color.a, 0);
  EXPECT_EQ(points[1].color.a, 128);
  EXPECT_EQ(points[2].color.a, 255);
}

}  // namespace
}  // namespace sg
