// Every field of a rigid body and its collider that game code writes between two steps reaches
// Box2D by the next step, whichever field it is and whatever the others hold.

#include <box2d/box2d.h>

#include <functional>
#include <string>

#include "tests/engine/physics/PhysicsFixture.h"

namespace sg {
namespace {

// One row of the table below. Both functions get what they need as arguments, so a row holds no
// state, and `field` doubles as the test's name, so it must be unique and made of letters, digits
// or underscores.
struct FieldChange {
  std::string field;
  std::function<void(Rigidbody2D&, CircleCollider2D&)> write;
  std::function<float(const b2Body&)> read;  // what Box2D holds for the field
  // Must differ from what the body held before the write, or the row would pass without anything
  // reaching Box2D: the ball starts with radius 0.5, so its row writes 0.8.
  float expected;
};

// Takes the head of the body's fixture list without a null check, so the body needs a fixture; the
// ball's single collider provides it.
const b2Fixture& onlyFixture(const b2Body& body) { return *body.GetFixtureList(); }

// PhysicsFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FieldChangeTest : public PhysicsFixture, public ::testing::WithParamInterface<FieldChange> {};

TEST_P(FieldChangeTest, FieldWrittenAfterAStepReachesBox2DAtTheNext) {
  GameObject& b = ball("ball", {0, 5});
  Rigidbody2D& rigidbody = *b.getComponent<Rigidbody2D>();
  CircleCollider2D& collider = *b.getComponent<CircleCollider2D>();
  // Without this step the write would come before the first one, and the test would show only that
  // starting values arrive, not later changes.
  runSteps(1);
  GetParam().write(rigidbody, collider);
  runSteps(1);
  b2World& world = dynamic_cast<PhysicsWorld&>(*engine.physics()).box2d();
  // Stops the test before the body list is dereferenced while empty, and makes its head certain to
  // be the ball.
  ASSERT_EQ(world.GetBodyCount(), 1);
  EXPECT_FLOAT_EQ(GetParam().read(*world.GetBodyList()), GetParam().expected);
}

// Each row runs as its own test on a fresh engine and ball, so no write is masked by an earlier
// one. Booleans and the body type are cast to float to share one comparison.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldChangeTest,
    ::testing::Values(FieldChange{"bodyType", [](Rigidbody2D& r, CircleCollider2D&) { r.bodyType = BodyType::Static; },
                                  [](const b2Body& b) { return float(b.GetType()); }, float(b2_staticBody)},
                      FieldChange{"mass", [](Rigidbody2D& r, CircleCollider2D&) { r.mass = 3; },
                                  [](const b2Body& b) { return b.GetMass(); }, 3},
                      FieldChange{"gravityScale", [](Rigidbody2D& r, CircleCollider2D&) { r.gravityScale = 0.5f; },
                                  [](const b2Body& b) { return b.GetGravityScale(); }, 0.5f},
                      FieldChange{"linearDrag", [](Rigidbody2D& r, CircleCollider2D&) { r.linearDrag = 0.7f; },
                                  [](const b2Body& b) { return b.GetLinearDamping(); }, 0.7f},
                      FieldChange{"angularDrag", [](Rigidbody2D& r, CircleCollider2D&) { r.angularDrag = 0.3f; },
                                  [](const b2Body& b) { return b.GetAngularDamping(); }, 0.3f},
                      FieldChange{"fixedRotation", [](Rigidbody2D& r, CircleCollider2D&) { r.fixedRotation = true; },
                                  [](const b2Body& b) { return float(b.IsFixedRotation()); }, 1},
                      FieldChange{"offset",
                                  [](Rigidbody2D&, CircleCollider2D& c) {
                                    // Only x is moved and read back. A circle's m_p is in body
                                    // coordinates, so the ball's height and fall don't enter into
                                    // it.
                                    c.offset = {0.25f, 0};
                                  },
                                  [](const b2Body& b) {
                                    // GetShape returns the base b2Shape, which has no centre,
                                    // hence the cast; it holds only while the fixture is a circle.
                                    // The radius row needs none because m_radius sits in the base.
                                    return static_cast<const b2CircleShape*>(onlyFixture(b).GetShape())->m_p.x;
                                  },
                                  0.25f},
                      FieldChange{"friction", [](Rigidbody2D&, CircleCollider2D& c) { c.friction = 0.9f; },
                                  [](const b2Body& b) { return onlyFixture(b).GetFriction(); }, 0.9f},
                      FieldChange{"bounciness", [](Rigidbody2D&, CircleCollider2D& c) { c.bounciness = 0.6f; },
                                  [](const b2Body& b) { return onlyFixture(b).GetRestitution(); }, 0.6f},
                      FieldChange{"isTrigger", [](Rigidbody2D&, CircleCollider2D& c) { c.isTrigger = true; },
                                  [](const b2Body& b) { return float(onlyFixture(b).IsSensor()); }, 1},
                      FieldChange{"radius", [](Rigidbody2D&, CircleCollider2D& c) { c.radius = 0.8f; },
                                  [](const b2Body& b) { return onlyFixture(b).GetShape()->m_radius; }, 0.8f}),
    [](const ::testing::TestParamInfo<FieldChange>& info) { return info.param.field; });

}  // namespace
}  // namespace sg
