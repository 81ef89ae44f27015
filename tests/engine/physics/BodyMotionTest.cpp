// Bodies under gravity, forces and transforms written by game code.

#include <box2d/box2d.h>

#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace sg {
namespace {

class BodyMotionTest : public PhysicsFixture {};

// The heights are half the body's size plus the skins, less the 0.005 m of overlap (linear slop)
// that Box2D leaves in a resting contact. Circle on box: 0.5 + 0.01 - 0.005 = 0.505. Box on box:
// 0.5 + 0.02 - 0.005 = 0.515.
struct RestCase {
  const char* name;
  bool groundHasStaticBody;
  bool ballIsBox;
  float restingHeight;  // centre above the ground's top; polygons keep a 0.01 m skin each
};

// Adds only the parameter interface, because the fixture already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class RestingHeightTest : public BodyMotionTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingHeightTest, FallingBodyComesToRestOnTheGround) {
  GameObject& floor = ground();
  // Without the flag the floor is given no body here, so the falling object has to land on a bare
  // collider.
  if (GetParam().groundHasStaticBody) body(floor, BodyType::Static);
  GameObject& falling = object("falling", {0, 4});
  Rigidbody2D& rigidbody = body(falling);
  if (GetParam().ballIsBox) {
    box(falling, {1, 1});
  } else {
    circle(falling, 0.5f);
  }
  runSeconds(3);
  EXPECT_NEAR(falling.position().y, GetParam().restingHeight, 0.01f);
  EXPECT_NEAR(falling.position().x, 0, 1e-3f);
  EXPECT_LT(rigidbody.velocity().magnitude(), 0.01f);
  // Compared exactly, as the floor must not move at all. With its centre at -0.5 its top is at y =
  // 0, which is why restingHeight can be compared with the position directly.
  EXPECT_EQ(floor.position().y, -0.5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RestingHeightTest,
                         ::testing::Values(RestCase{"CircleOnColliderOnly", false, false, 0.505f},
                                           RestCase{"BoxOnColliderOnly", false, true, 0.515f},
                                           RestCase{"CircleOnStaticBody", true, false, 0.505f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyMotionTest, PositionSetByCodeMovesTheBodyBeforeTheNextStepAndKeepsItsVelocity) {
  GameObject& b = ball("ball", {0, 0});
  Rigidbody2D& rigidbody = *b.getComponent<Rigidbody2D>();
  rigidbody.gravityScale = 0;
  rigidbody.setVelocity({1, 0});
  runSteps(1);
  // Written between two steps. The next step must start from here and still apply the old
  // velocity, so x ends at 5 + 1 × kStep; z is outside the 2D simulation and must survive the
  // write-back.
  b.setPosition({5, 5, 2});
  runSteps(1);
  EXPECT_NEAR(rigidbody.position().x, 5 + 1 * kStep, 1e-4f);
  EXPECT_NEAR(rigidbody.position().y, 5, 1e-4f);
  EXPECT_NEAR(b.position().x, 5 + 1 * kStep, 1e-4f);
  EXPECT_EQ(b.position().z, 2) << "physics keeps the object's z";
  EXPECT_NEAR(rigidbody.velocity().x, 1, 1e-4f);
}

TEST_F(BodyMotionTest, RotationSetByCodeTurnsTheBody) {
  GameObject& plank = object("plank", {0, 0});
  body(plank).gravityScale = 0;
  box(plank, {2, 0.2f});
  runSteps(1);
  // Lying flat, the plank reaches only y = 0.1, and the probe spans 0.75 to 0.85. Turned by 90
  // degrees it reaches y = 1.
  EXPECT_TRUE(Physics2D::overlapCircleAll({0, 0.8f}, 0.05f).empty());
  plank.setRotation(90);
  // No step runs between setRotation and this query, so the query itself has to see the new
  // rotation.
  EXPECT_EQ(Physics2D::overlapCircleAll({0, 0.8f}, 0.05f).size(), 1u) << "standing up, the plank reaches y = 0.8";
  runSteps(1);
  EXPECT_NEAR(plank.rotation(), 90, 1e-3f);
}

// The layouts differ in area (1, about 3.13 and 4 m²), but mass is fixed at 2, so two forces of 10
// must give 20 / 2 × kStep each time. A mass taken from the shapes' areas would give three
// different speeds.
TEST_F(BodyMotionTest, AddForceActsForOneStepOnlyAndTheCollidersAddUpToTheMass) {
  // Δv = F / m × step, whatever the colliders' areas.
  const std::vector<std::pair<const char*, std::function<void(GameObject&)>>> layouts = {
      {"one box",
       [&](GameObject& o) {
         box(o, {1, 1});
       }},
      {"a box and a circle",
       [&](GameObject& o) {
         box(o, {3, 1});
         circle(o, 0.2f);
       }},
      {"a box on a child", [&](GameObject& o) {
         GameObject& child = object("child", {0, 0});
         // The local position is set after parenting so that it is measured from the parent: with
         // the parent at x = 30, the child's box is centred on x = 31.
         child.setParent(o.self());
         child.setLocalPosition({1, 0});
         box(child, {2, 2});
       }}};
  float x = 0;
  for (const auto& [name, addColliders] : layouts) {
    SCOPED_TRACE(name);
    // The increment puts the layouts at x = 10, 20 and 30, too far apart to touch one another.
    GameObject& o = object(name, {x += 10, 0});
    Rigidbody2D& rigidbody = body(o);
    rigidbody.gravityScale = 0;
    rigidbody.mass = 2;
    // The child's box lies off the object's centre; without rotation, only the linear motion is
    // left to measure.
    rigidbody.fixedRotation = true;
    addColliders(o);
    rigidbody.addForce({10, 0});
    rigidbody.addForce({10, 0});
    runSteps(1);
    EXPECT_NEAR(rigidbody.velocity().x, 20 / 2.0f * kStep, 1e-5f);
    runSteps(3);
    EXPECT_NEAR(rigidbody.velocity().x, 20 / 2.0f * kStep, 1e-5f) << "the force is cleared after its step";
  }
}

TEST_F(BodyMotionTest, BodyTypeChangedByCodeTakesEffect) {
  GameObject& b = ball("bird", {0, 5});
  Rigidbody2D& rigidbody = *b.getComponent<Rigidbody2D>();
  rigidbody.bodyType = BodyType::Kinematic;
  runSeconds(1);
  EXPECT_EQ(b.position().y, 5) << "a kinematic body ignores gravity";
  rigidbody.bodyType = BodyType::Dynamic;
  rigidbody.setVelocity({3, 0});
  runSeconds(0.5f);
  // Half a second of fall from rest is about 0.5 × 9.81 × 0.25 = 1.2 m, so the ball should be near
  // y = 3.8.
  EXPECT_LT(b.position().y, 4.0f);
  EXPECT_NEAR(b.position().x, 1.5f, 0.02f);
}

TEST_F(BodyMotionTest, KinematicBodyMovesByItsVelocityAndPushesDynamicOnes) {
  GameObject& pusher = object("pusher", {0, 0});
  Rigidbody2D& kinematic = body(pusher, BodyType::Kinematic);
  box(pusher, {1, 1});
  kinematic.setVelocity({2, 0});
  GameObject& crate = object("crate", {1.5f, 0});
  body(crate).gravityScale = 0;
  box(crate, {1, 1});
  runSeconds(1);
  EXPECT_NEAR(pusher.position().x, 2, 1e-3f);
  // The facing sides start 0.5 m apart. After 1 s the pusher's side is at x = 2.5, so the crate's
  // centre must be at about 3 or beyond; the bound leaves room for contact overlap.
  EXPECT_GT(crate.position().x, 2.9f);
}

TEST_F(BodyMotionTest, GravitySetThroughPhysics2DChangesTheFall) {
  EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -9.81f}));
  Physics2D::setGravity({0, 0});
  GameObject& b = ball("ball", {0, 5});
  runSeconds(1);
  EXPECT_EQ(b.position().y, 5);
  // One second at rest is long enough for Box2D to put a body to sleep where sleeping is enabled,
  // and b2World::SetGravity wakes none, so the ball must also be awake for the new gravity. It
  // then travels ½ × 2 × 1² = 1 m, with the tolerance covering integration in steps.
  Physics2D::setGravity({2, 0});
  runSeconds(1);
  EXPECT_NEAR(b.position().x, 1, 0.05f);
}

TEST_F(BodyMotionTest, DisabledBodyLeavesPhysicsAndItsColliderTurnsStatic) {
  GameObject& b = ball("ball", {0, 5});
  Rigidbody2D& rigidbody = *b.getComponent<Rigidbody2D>();
  runSteps(5);
  rigidbody.setEnabled(false);
  // Read after five steps of falling, so the body is switched off in mid-air with some speed; the
  // exact comparison below shows that it stops at once.
  float y = b.position().y;
  runSeconds(1);
  EXPECT_EQ(b.position().y, y);
  EXPECT_EQ(Physics2D::overlapCircleAll({0, y}, 0.1f).size(), 1u) << "the collider stays, without a body";
  EXPECT_FALSE(b.getComponent<Collider2D>()->attachedRigidbody());
  rigidbody.setEnabled(true);
  runSeconds(0.5f);
  EXPECT_LT(b.position().y, y - 0.5f);
}

TEST_F(BodyMotionTest, ColliderAddedLaterToABodyThatNeverMovedIsCarriedByIt) {
  GameObject& floor = object("floor", {0, -5});
  box(floor, {40, 1});
  // Made through the world directly, not through object(), which takes a position. With gravity
  // off for the first step, the body has no shape and no movement when the collider arrives.
  GameObject& late = engine.world().create("late");  // at the origin, never placed or moved
  Rigidbody2D& rigidbody = body(late);
  rigidbody.gravityScale = 0;
  runSteps(1);
  circle(late, 0.5f);
  rigidbody.gravityScale = 1;
  runSeconds(3);
  // The floor's top is at -5 + 0.5 = -4.5. The fall of about 4 m takes some 0.9 s, so 3 s leaves
  // time to settle.
  EXPECT_NEAR(late.position().y, -4.5f + 0.505f, 0.01f) << "the ball lands on the floor: its collider rides the body";
}

TEST_F(BodyMotionTest, ColliderJoiningOrLeavingABodyAfterAStepSpreadsItsMassAgain) {
  GameObject& plank = object("plank", {0, 0});
  Rigidbody2D& rigidbody = body(plank);
  rigidbody.gravityScale = 0;
  rigidbody.mass = 2;
  box(plank, {1, 1});
  GameObject& part = object("part", {2, 0});
  part.setParent(plank.self());
  runSteps(1);
  // Neither the join nor the leave writes a field or moves an object.
  BoxCollider2D& late = *part.addComponent<BoxCollider2D>();
  runSteps(1);
  // The plank's is the only Rigidbody2D made here, so the head of Box2D's body list is taken to be
  // its body. The reference is read again after a further step, so the body must be kept, not
  // rebuilt, when the collider leaves.
  const b2Body& b = *dynamic_cast<PhysicsWorld&>(*engine.physics()).box2d().GetBodyList();
  EXPECT_FLOAT_EQ(b.GetMass(), 2);
  // Equal boxes centred on x = 0 and x = 2 put the centre of mass at 1. It returns to 0 once the
  // second is disabled, while the mass stays 2 throughout.
  EXPECT_NEAR(b.GetLocalCenter().x, 1, 1e-5f) << "the two equal boxes share the mass";
  late.setEnabled(false);
  runSteps(1);
  EXPECT_FLOAT_EQ(b.GetMass(), 2);
  EXPECT_NEAR(b.GetLocalCenter().x, 0, 1e-5f);
}

// Writing a plain field runs no code, so bad values there can only be noticed later and are
// logged, once each however many steps run. setVelocity and addForce are calls and can throw at
// once.
TEST_F(BodyMotionTest, BadBodySettingsGetOneClearErrorEachAndTheBodyStillMoves) {
  GameObject& b = ball("ball", {0, 5});
  Rigidbody2D& rigidbody = *b.getComponent<Rigidbody2D>();
  rigidbody.mass = 0;
  rigidbody.linearDrag = -1;
  rigidbody.angularDrag = std::nanf("");
  runSeconds(0.5f);
  EXPECT_EQ(logLinesWith("Rigidbody2D on 'ball': mass must be a number above 0, got 0; using 0.0001").size(), 1u);
  EXPECT_EQ(logLinesWith("Rigidbody2D on 'ball': linearDrag must be 0 or more, got -1; using 0").size(), 1u);
  EXPECT_EQ(logLinesWith("Rigidbody2D on 'ball': angularDrag must be 0 or more, got nan; using 0").size(), 1u);
  EXPECT_LT(b.position().y, 4);
  EXPECT_THROW(rigidbody.setVelocity({std::nanf(""), 0}), std::invalid_argument);
  EXPECT_THROW(rigidbody.addForce({0, INFINITY}), std::invalid_argument);
}

}  // namespace
}  // namespace sg
