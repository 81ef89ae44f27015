// Collider outlines: scale, changes made by game code, concave and broken polygons.

#include "tests/engine/physics/PhysicsFixture.h"

namespace sg {
namespace {

class ColliderShapeTest : public PhysicsFixture {};

TEST_F(ColliderShapeTest, RadiusOrScaleChangedByCodeTakesEffect) {
  // Each change doubles a ball of radius 0.5, once through the collider's field and once through
  // the object's transform, so both must end at the same height.
  const std::vector<std::pair<const char*, std::function<void(GameObject&)>>> changes = {
      {"radius", [](GameObject& b) { b.getComponent<CircleCollider2D>()->radius = 1; }}, {"scale", [](GameObject& b) {
                                                                                            b.setLocalScale({2, 2, 1});
                                                                                          }}};
  ground();
  float x = -5;
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    GameObject& b = ball(name, {x += 5, 2}, 0.5f);
    runSeconds(2);
    EXPECT_NEAR(b.position().y, 0.505f, 0.01f);
    // At this moment the ball rests at 0.505, so the doubled circle reaches about 0.495 m into the
    // ground. The following 2 s give the solver time to push it out to 1.005.
    change(b);
    runSeconds(2);
    EXPECT_NEAR(b.position().y, 1.005f, 0.01f);
  }
}

TEST_F(ColliderShapeTest, OutlinesFollowTheObjectsScaleAndOffset) {
  ground();
  GameObject& b = ball("ball", {0, 3}, 0.5f);
  // The radius becomes 0.5 × 2 = 1, hence the resting height of 1.005; taking the smaller scale
  // would give 0.255.
  b.setLocalScale({2, 0.5f, 1});  // a circle takes the larger scale
  GameObject& crate = object("crate", {5, 3});
  body(crate);
  box(crate, {1, 1}).offset = {0, 1};
  // The offset becomes 1 × 3 = 3 and the half height 0.5 × 3 = 1.5. The box's underside is
  // therefore 1.5 above the object, which comes to rest at -1.5 + 0.015 = -1.485.
  crate.setLocalScale({1, 3, 1});  // offset and size both scale: the box spans 1.5 .. 4.5 above the centre
  runSeconds(3);
  EXPECT_NEAR(b.position().y, 1.005f, 0.01f);
  EXPECT_NEAR(crate.position().y, -1.5f + 0.015f, 0.01f) << "below the floor's top: the box is offset upwards";
}

// Box2D polygons are convex, so the U has to be split into pieces. If its convex hull were used
// instead, the notch would be closed at y = 2 and the first ball would stop at 2.405 like the
// second, not at 1.405.
TEST_F(ColliderShapeTest, ConcaveStaticPolygonHoldsBodiesInItsNotchAndOnItsArms) {
  // A U whose notch floor is at y = 1 and whose arms' tops are at y = 2.
  polygon(object("u", {0, 0}), {{-3, 0}, {3, 0}, {3, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-3, 2}});
  GameObject& inNotch = ball("inNotch", {0, 4}, 0.4f);
  GameObject& onArm = ball("onArm", {2, 4}, 0.4f);
  runSeconds(3);
  EXPECT_NEAR(inNotch.position().y, 1.405f, 0.005f);
  EXPECT_NEAR(onArm.position().y, 2.405f, 0.005f);
}

// The outline is concave and needs several convex pieces, which must share the mass of 4. Were
// each of two pieces given all of it, the body would weigh 8 and reach half the expected 8 / 4 ×
// kStep.
TEST_F(ColliderShapeTest, ConcavePolygonBodyGetsTheWholeMass) {
  GameObject& hook = object("hook", {0, 0});
  Rigidbody2D& rigidbody = body(hook);
  rigidbody.gravityScale = 0;
  rigidbody.mass = 4;
  // The centre of mass is not at the object's origin; with rotation off, the force can only change
  // the linear velocity.
  rigidbody.fixedRotation = true;
  polygon(hook, {{0, 0}, {2, 0}, {2, 2}, {1.5f, 2}, {1.5f, 0.5f}, {0, 0.5f}});
  rigidbody.addForce({8, 0});
  runSteps(1);
  EXPECT_NEAR(rigidbody.velocity().x, 8 / 4.0f * kStep, 1e-5f);
}

TEST_F(ColliderShapeTest, BrokenPolygonLogsOnceAndWorksOnceFixed) {
  ground();
  GameObject& shelf = object("shelf", {0, 2});
  PolygonCollider2D& outline = polygon(shelf, {{-2, 0}, {2, 1}, {2, 0}, {-2, 1}});  // edges cross: a bow tie
  GameObject& b = ball("ball", {0, 4}, 0.4f);
  // Enough for the ball to drop about 3.6 m to the ground, which takes some 0.86 s, and settle
  // there.
  runSeconds(1.5f);
  std::vector<std::string> errors = logLinesWith("PolygonCollider2D on 'shelf'");
  ASSERT_EQ(errors.size(), 1u) << "one error, not one per step";
  EXPECT_NE(errors[0].find("takes no part in physics until fixed"), std::string::npos) << errors[0];
  EXPECT_NEAR(b.position().y, 0.405f, 0.01f) << "the ball fell through the broken shelf onto the floor";
  // Only the field is assigned, with no call to rebuild anything; the change has to be noticed by
  // itself. The shelf's top is then at 2 + 1 = 3, so a ball of radius 0.4 rests at 3.405.
  outline.points = {{-2, 0}, {2, 0}, {2, 1}, {-2, 1}};
  b.setPosition({0, 4});
  runSeconds(1.5f);
  EXPECT_NEAR(b.position().y, 3.405f, 0.005f) << "the fixed shelf holds it";
}

// The add function takes the fixture because the circle, box and polygon helpers are its members.
// The where text is the part of the log line that must appear, long enough in most cases to tell
// the reason as well as the component.
struct BadColliderCase {
  const char* name;
  std::function<void(PhysicsFixture&, GameObject&)> add;
  const char* where;
};

class BadColliderTest : public ColliderShapeTest, public ::testing::WithParamInterface<BadColliderCase> {};

TEST_P(BadColliderTest, BadOutlineGetsOneClearErrorAndNoFixture) {
  GameObject& parent = object("level", {0, 0});
  GameObject& o = object("brick", {0, 0});
  // Gives the object a parent so that the errors must name it by its path, 'level/brick', and not
  // by its own name alone.
  o.setParent(parent.self());
  body(o);
  GetParam().add(*this, o);
  // Ten steps, so that an error repeated on each step would show up in the count below.
  runSteps(10);
  std::vector<std::string> errors = logLinesWith(GetParam().where);
  ASSERT_EQ(errors.size(), 1u);
  // The body still falls while its collider is rejected, so the probe follows its current height.
  // An empty result shows that no substitute shape was made either.
  EXPECT_TRUE(Physics2D::overlapCircleAll({0, o.position().y}, 1).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, BadColliderTest,
    ::testing::Values(BadColliderCase{"ZeroRadius", [](PhysicsFixture& f, GameObject& o) { f.circle(o, 0); },
                                      "CircleCollider2D on 'level/brick': radius times scale must be above 0"},
                      BadColliderCase{"NaNRadius", [](PhysicsFixture& f, GameObject& o) { f.circle(o, std::nanf("")); },
                                      "CircleCollider2D on 'level/brick': radius times scale must be above 0"},
                      BadColliderCase{"FlatBox",
                                      [](PhysicsFixture& f, GameObject& o) {
                                        f.box(o, {1, 0});
                                      },
                                      "BoxCollider2D on 'level/brick': size must be above 0 on both axes"},
                      BadColliderCase{"ScaledToNothing",
                                      [](PhysicsFixture& f, GameObject& o) {
                                        f.box(o, {1, 1});
                                        // The box is valid on its own and becomes too thin, at
                                        // 0.001 m high, only through the object's scale, so the
                                        // check has to look at the scaled outline.
                                        o.setLocalScale({1, 0.001f, 1});
                                      },
                                      "BoxCollider2D on 'level/brick'"},
                      BadColliderCase{"ScaledBeyondPhysics",
                                      [](PhysicsFixture& f, GameObject& o) {
                                        f.box(o, {1, 1});
                                        // The number in the message is the corner's larger
                                        // coordinate, 0.5 × 1e20 = 5e19, not its distance of about
                                        // 7.1e19. The coordinates are finite floats, but their
                                        // squares, near 2.5e39, exceed the float range of about
                                        // 3.4e38.
                                        o.setLocalScale({1e20f, 1e20f, 1});
                                      },
                                      "BoxCollider2D on 'level/brick': the outline has a point 5e+19 m from the body"},
                      BadColliderCase{"HugeCircle", [](PhysicsFixture& f, GameObject& o) { f.circle(o, 1e30f); },
                                      "CircleCollider2D on 'level/brick': the circle reaches 1e+30 m from the body"},
                      BadColliderCase{"HugePolygon",
                                      [](PhysicsFixture& f, GameObject& o) {
                                        // Each coordinate squared, 1e38, still fits in a float,
                                        // but the bottom edge is 2e19 long and its square, 4e38,
                                        // does not.
                                        f.polygon(o, {{-1e19f, 0}, {1e19f, 0}, {0, 1e19f}});
                                      },
                                      "PolygonCollider2D on 'level/brick': the outline has a point 1e+19 m"},
                      BadColliderCase{"TwoPoints",
                                      [](PhysicsFixture& f, GameObject& o) {
                                        // Two points enclose no area. Only the component and path
                                        // are matched here, so the wording of the reason is left
                                        // open.
                                        f.polygon(o, {{0, 0}, {1, 0}});
                                      },
                                      "PolygonCollider2D on 'level/brick'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sg
