// The level tools' side of fragments: baking them under the object, their outlines for drawing,
// deleting them, and fragments that are breakable in their turn.

#include "engine/geometry/Polygon.h"
#include "engine/render/GizmoLines.h"
#include "game/world/ExplodableFragments.h"
#include "game/world/LevelEditor.h"
#include "tests/game/world/WorldFixture.h"

namespace sg {
namespace {

// Makes fragments under a plank as the level tools do and checks their outlines, their removal and
// the settings handed on to them. The outlines in polygons run parallel to fragments, one for
// each, and are kept in the plank's own frame. Some tests switch the level-editor flag on, which
// makes removal immediate instead of delayed; the destructor clears it so that it does not leak
// into other tests.
class FragmentEditingTest : public WorldFixture {
 protected:
  ~FragmentEditingTest() override { LevelEditor::setRunning(false); }

  Explodable& plank() {
    Explodable& e = block<Explodable>("Plank", {2, 1}, {1, 0.5f}, "Brick");
    e.gameObject().setRotation(25);
    // With a turn and an uneven scale, outlines left in world space or in a fragment's own frame
    // would not match what the tests expect.
    e.gameObject().setLocalScale({2, 1.5f, 1});
    e.extraPoints = 5;
    e.shatterType = ShatterType::Voronoi;
    return e;
  }
};

TEST_F(FragmentEditingTest, OutlinesAreTheFragmentsInTheObjectsOwnFrame) {
  Explodable& e = plank();
  e.fragmentInEditor();
  ASSERT_EQ(e.polygons.size(), e.fragments.size());
  double area = 0;
  for (std::size_t i = 0; i < e.fragments.size(); ++i) {
    const GameObject& fragment = *e.fragments[i];
    const std::vector<Vec2>& points = fragment.getComponent<PolygonCollider2D>()->points;
    ASSERT_EQ(e.polygons[i].size(), points.size());
    geometry::Polygon outline;
    for (std::size_t k = 0; k < points.size(); ++k) {
      // Goes out to world space through the fragment and back in through the plank, so the
      // expected point takes both transforms into account.
      Vec2 expected = e.gameObject().inverseTransformPoint(fragment.transformPoint(points[k]));
      EXPECT_NEAR(e.polygons[i][k].x, expected.x, 1e-4);
      EXPECT_NEAR(e.polygons[i][k].y, expected.y, 1e-4);
      outline.push_back({e.polygons[i][k].x, e.polygons[i][k].y});
    }
    area += geometry::area(outline);
  }
  // The plank's scale must not show here: with it the sum would be 0.5 × 2 × 1.5 = 1.5.
  EXPECT_NEAR(area, 0.5, 1e-4) << "together the 1 × 0.5 m outline, before scaling";
}

TEST_F(FragmentEditingTest, TheOutlineViewDrawsEveryEdgeInBlue) {
  Explodable& e = plank();
  e.fragmentInEditor();
  e.polygons.clear();  // drawn from the fragments when the outlines were not kept
  // Throws away lines collected earlier, so the next take() returns just what drawOutlines() adds.
  GizmoLines::take();
  e.drawOutlines();
  std::vector<GizmoLine> lines = GizmoLines::take();
  std::size_t edges = 0;
  // drawOutlines() has to have refilled the polygons cleared above. A closed outline has as many
  // edges as corners, so the sizes add up to the number of lines.
  for (const auto& outline : e.polygons) edges += outline.size();
  ASSERT_EQ(lines.size(), edges);
  EXPECT_EQ(lines.front().color, (Color{0, 0, 1, 1}));
  Vec2 first = e.gameObject().transformPoint(e.polygons[0][0]);
  EXPECT_NEAR(lines.front().from.x, first.x, 1e-5);
  EXPECT_NEAR(lines.front().from.y, first.y, 1e-5);
}

TEST_F(FragmentEditingTest, BakingAgainReplacesTheFragments) {
  LevelEditor::setRunning(true);
  Explodable& e = plank();
  e.fragmentInEditor();
  std::vector<Ref<GameObject>> first = e.fragments;
  e.fragmentInEditor();
  for (const auto& f : first) EXPECT_FALSE(f) << "removed at once in the level tools";
  EXPECT_EQ(e.gameObject().childCount(), static_cast<int>(e.fragments.size()));
}

TEST_F(FragmentEditingTest, DeletedInPlayFragmentsGoHalfASecondLater) {
  Explodable& e = plank();
  e.fragmentInEditor();
  std::vector<Ref<GameObject>> fragments = e.fragments;
  e.deleteFragments();
  EXPECT_TRUE(e.fragments.empty());
  EXPECT_TRUE(e.polygons.empty());
  seconds(0.45f);
  EXPECT_TRUE(fragments.front());
  // The two waits total 0.55 s and so lie on either side of the half-second delay.
  seconds(0.1f);
  for (const auto& f : fragments) EXPECT_FALSE(f);
}

TEST_F(FragmentEditingTest, ExplodableFragmentsMakesEveryFragmentBreakableInItsTurn) {
  Explodable& e = plank();
  e.gameObject().setLayer("Structures");
  e.fragmentLayer = "Debris";
  e.sortingLayerName = "Foreground";
  e.orderInLayer = 2;
  // Added before the fragments are made, because it does its work on them as part of that step.
  e.gameObject().addComponent<ExplodableFragments>();
  e.fragmentInEditor();
  ASSERT_FALSE(e.fragments.empty());
  for (const Ref<GameObject>& fragment : e.fragments) {
    Ref<Explodable> own = fragment->getComponent<Explodable>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->shatterType, ShatterType::Voronoi);
    EXPECT_EQ(own->fragmentLayer, "Debris");
    EXPECT_EQ(own->sortingLayerName, "Foreground");
    EXPECT_EQ(own->orderInLayer, 2);
    EXPECT_EQ(own->extraPoints, 0) << "the rest keep their defaults";
    EXPECT_EQ(fragment->layer(), "Structures") << "the add-on's object's layer, not fragmentLayer";
    ASSERT_FALSE(own->fragments.empty());
    for (const auto& part : own->fragments) {
      EXPECT_EQ(part->parent(), fragment);
      EXPECT_FALSE(part->activeSelf());
    }
  }
}

TEST(RotateAroundPivot, TurnsAboutThePivot) {
  // The point lies (2, 0) from the pivot; a quarter turn counter-clockwise makes that (0, 2), and
  // adding the pivot back gives (1, 3).
  Vec2 turned = Explodable::rotateAroundPivot({3, 1}, {1, 1}, 90);
  EXPECT_NEAR(turned.x, 1, 1e-6);
  EXPECT_NEAR(turned.y, 3, 1e-6);
}

}  // namespace
}  // namespace sg
