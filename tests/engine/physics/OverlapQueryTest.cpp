// Physics2D::overlapCircleAll: what it finds, once per collider.

#include <algorithm>

#include "tests/engine/physics/PhysicsFixture.h"

namespace sg {
namespace {

class OverlapQueryTest : public PhysicsFixture {
 protected:
  // Names are sorted so that tests don't depend on the order of the query. Duplicates stay in, so
  // a collider found twice would show up twice and fail the comparison.
  std::vector<std::string> namesFound(Vec2 centre, float radius) {
    std::vector<std::string> names;
    for (const Ref<Collider2D>& c : Physics2D::overlapCircleAll(centre, radius))
      names.push_back(c->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(OverlapQueryTest, FindsEveryColliderReachingIntoTheCircleAndNothingElse) {
  Physics2D::setGravity({0, 0});
  circle(object("inside", {1, 0}), 0.5f);
  body(object("insideBody", {-1, 0}));
  circle(*Scene::find("insideBody"), 0.3f);
  box(object("reachingIn", {2.9f, 0}), {2, 0.2f});       // centre outside, left end at 1.9
  // The centre is 1.8 × √2 = 2.55 from the origin, so the circle comes no nearer than 2.25. Its
  // bounding box, however, starts at 1.5 on both axes.
  circle(object("cornerOfTheBox", {1.8f, 1.8f}), 0.3f);  // bounding boxes meet, shapes do not
  box(object("far", {6, 0}), {1, 1});
  box(object("trigger", {0, -1.5f}), {1, 1}).isTrigger = true;
  EXPECT_EQ(namesFound({0, 0}, 2), (std::vector<std::string>{"inside", "insideBody", "reachingIn", "trigger"}))
      << "colliders made this frame are found before any step";
}

TEST_F(OverlapQueryTest, DisabledOrRemovedCollidersAreNotFound) {
  CircleCollider2D& disabled = circle(object("disabled", {0, 0}), 0.5f);
  Ref<GameObject> removed = object("removed", {0.5f, 0}).self();
  circle(*removed, 0.5f);
  // Shows that both colliders can be found at first; otherwise the empty result below would prove
  // nothing.
  ASSERT_EQ(namesFound({0, 0}, 1).size(), 2u);
  // No step runs after this line or the removal, so the next query has to take both changes into
  // account itself.
  disabled.setEnabled(false);
  Scene::destroyImmediate(removed);
  EXPECT_TRUE(namesFound({0, 0}, 1).empty());
}

TEST_F(OverlapQueryTest, ConcavePolygonSplitIntoPiecesCountsOnce) {
  // A U shape: Box2D gets several convex pieces, the query one collider.
  polygon(object("u", {0, 0}), {{-3, 0}, {3, 0}, {3, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-3, 2}});
  // The circle reaches the base and both arms, so several pieces are hit and the name must still
  // come once.
  EXPECT_EQ(namesFound({0, 0.5f}, 3), (std::vector<std::string>{"u"}));
  // This circle covers y = 1.3 to 1.9 and stays within 0.3 of the middle, clear of the notch floor
  // at 1 and the arms at x = -1 and x = 1.
  EXPECT_TRUE(namesFound({0, 1.6f}, 0.3f).empty()) << "the notch of the U is empty";
}

TEST_F(OverlapQueryTest, FindsBodiesWhereTheyAreAfterTheStep) {
  GameObject& b = ball("ball", {0, 0}, 0.2f);
  b.getComponent<Rigidbody2D>()->setVelocity({5, 0});
  b.getComponent<Rigidbody2D>()->gravityScale = 0;
  runSeconds(1);
  EXPECT_TRUE(namesFound({0, 0}, 0.5f).empty());
  EXPECT_EQ(namesFound({5, 0}, 0.5f), (std::vector<std::string>{"ball"}));
}

TEST_F(OverlapQueryTest, StaticColliderFollowsItsObjectWhenCodeMovesAnAncestor) {
  GameObject& platform = object("platform", {0, 0});
  GameObject& deck = object("deck", {0, 0});
  deck.setParent(platform.self());
  deck.setLocalPosition({1, 0});
  box(deck, {1, 1});
  ASSERT_EQ(namesFound({1, 0}, 0.1f), (std::vector<std::string>{"deck"}));
  // Only the parent is touched. Turning the deck's local (1, 0) by 90 degrees gives (0, 1), and
  // adding (10, 0) puts it at (10, 1).
  platform.setPosition({10, 0});
  platform.setRotation(90);  // the deck now sits at (10, 1)
  EXPECT_TRUE(namesFound({1, 0}, 0.1f).empty());
  EXPECT_EQ(namesFound({10, 1}, 0.1f), (std::vector<std::string>{"deck"}));
}

TEST_F(OverlapQueryTest, NegativeRadiusIsAClearError) {
  EXPECT_THROW(
      {
        try {
          Physics2D::overlapCircleAll({0, 0}, -1);
        } catch (const std::invalid_argument& e) {
          EXPECT_STREQ(e.what(),
                       "Physics2D::overlapCircleAll: needs a finite centre and a radius of 0 or more, got radius -1");
          // Passes the exception on to EXPECT_THROW after its text was checked; swallowed here, it
          // would count as not thrown.
          throw;
        }
      },
      std::invalid_argument);
}

TEST(Physics2DWithoutWorldTest, CallsSayThereIsNoPhysicsWorld) {
  // A plain engine without setPhysics(), which is why this test doesn't use PhysicsFixture: its
  // constructor installs a world.
  Engine engine;
  EXPECT_THROW(Physics2D::gravity(), std::logic_error);
  try {
    Physics2D::overlapCircleAll({0, 0}, 1);
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Physics2D::overlapCircleAll: the engine has no physics world");
  }
}

}  // namespace
}  // namespace sg
