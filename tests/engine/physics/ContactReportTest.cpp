// Contact-begin and trigger-entry reports: who hears them, and what `other` is.

#include "game/platform/scene.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace sg {
namespace {

class ContactReportTest : public PhysicsFixture {};

TEST_F(ContactReportTest, ContactBeginReachesBothObjectsOnceWithTheOtherSide) {
  GameObject& floor = ground();
  GameObject& b = ball("ball", {0, 3});
  ContactProbe& floorProbe = probe(floor);
  ContactProbe& ballProbe = probe(b);
  runSeconds(2);  // lands after about 0.7 s, then rests on the floor
  ASSERT_EQ(floorProbe.collisions.size(), 1u);
  ASSERT_EQ(ballProbe.collisions.size(), 1u);
  const Collision& onBall = ballProbe.collisions[0];
  // A report is written from the hearer's side: `collider` is its own, `other` and `otherCollider`
  // belong to the object it met.
  EXPECT_EQ(onBall.other, floor.self());
  EXPECT_EQ(onBall.otherCollider, Ref<Collider2D>(floor.getComponent<Collider2D>()));
  EXPECT_EQ(onBall.collider, Ref<Collider2D>(b.getComponent<Collider2D>()));
  EXPECT_NEAR(onBall.point.x, 0, 0.01f);
  EXPECT_NEAR(onBall.point.y, 0, 0.05f);
  // The value is the other side's velocity minus the hearer's own: 0 - (-7) = 7 for the ball, and
  // so -7 in the floor's report.
  EXPECT_GT(onBall.relativeVelocity.y, 5) << "the ball hit the floor at about 7 m/s going down";
  const Collision& onFloor = floorProbe.collisions[0];
  EXPECT_EQ(onFloor.other, b.self());
  EXPECT_EQ(onFloor.collider, onBall.otherCollider);
  EXPECT_NEAR(onFloor.relativeVelocity.y, -onBall.relativeVelocity.y, 1e-4f);
}

TEST_F(ContactReportTest, ColliderOnAChildReportsForTheBodysObject) {
  GameObject& floor = ground();
  GameObject& crate = object("crate", {0, 2});
  body(crate);
  GameObject& lid = object("lid", {0, 0});
  lid.setParent(crate.self());
  lid.setLocalPosition({0, -0.25f});
  // The crate's only collider sits on its child. Its bottom is 0.25 + 0.25 = 0.5 below the crate's
  // centre, which sets the resting height checked at the end.
  BoxCollider2D& lidCollider = box(lid, {1, 0.5f});
  ContactProbe& floorProbe = probe(floor);
  ContactProbe& crateProbe = probe(crate);
  ContactProbe& lidProbe = probe(lid);
  runSeconds(2);
  ASSERT_EQ(floorProbe.collisions.size(), 1u);
  // One contact is heard in three places: by the floor, by the object with the body and by the
  // object with the collider. For the floor, `other` is the body's object, while `otherCollider`
  // still leads to the lid.
  EXPECT_EQ(floorProbe.collisions[0].other, crate.self()) << "the object carrying the rigid body";
  EXPECT_EQ(floorProbe.collisions[0].otherCollider, Ref<Collider2D>(lidCollider.self<Collider2D>()));
  ASSERT_EQ(crateProbe.collisions.size(), 1u);
  EXPECT_EQ(crateProbe.collisions[0].other, floor.self());
  EXPECT_EQ(crateProbe.collisions[0].collider, Ref<Collider2D>(lidCollider.self<Collider2D>()));
  EXPECT_EQ(lidProbe.collisions.size(), 1u) << "the collider's own object hears it too";
  EXPECT_NEAR(crate.position().y, 0.5f + 0.01f, 0.01f) << "the lid's bottom rests on the floor";
  EXPECT_EQ(lidCollider.attachedRigidbody(), crate.getComponent<Rigidbody2D>());
}

struct TriggerCase {
  const char* name;
  bool colliderOnChild;  // the ball's collider sits on a child of the ball's body
};

class TriggerEntryTest : public ContactReportTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerEntryTest, EntryReachesBothWithTheEnteringCollidersObject) {
  GameObject& zone = object("zone", {0, 0});
  box(zone, {4, 1}).isTrigger = true;
  ContactProbe& zoneProbe = probe(zone);
  GameObject& b = object("ball", {0, 3});
  body(b);
  // Points to whichever object carries the collider: the ball itself or its child.
  GameObject* shell = &b;
  if (GetParam().colliderOnChild) {
    shell = &object("shell", {0, 3});
    shell->setParent(b.self());
  }
  circle(*shell, 0.25f);
  ContactProbe& ballProbe = probe(b);
  runSeconds(1.5f);
  ASSERT_EQ(zoneProbe.triggers.size(), 1u);
  // Unlike a contact, a trigger entry names the entering collider's own object, so with the
  // collider on a child this is the shell and not the ball.
  EXPECT_EQ(zoneProbe.triggers[0].other, shell->self());
  EXPECT_EQ(zoneProbe.triggers[0].otherCollider, Ref<Collider2D>(shell->getComponent<Collider2D>()));
  // The probe sits on the body's object and must hear the entry in both cases, also when the
  // collider is on the child.
  ASSERT_EQ(ballProbe.triggers.size(), 1u);
  EXPECT_EQ(ballProbe.triggers[0].other, zone.self());
  EXPECT_TRUE(zoneProbe.collisions.empty());
  // In 1.5 s of free fall the ball drops about 11 m, so it ends far below the zone unless
  // something holds it.
  EXPECT_LT(b.position().y, -1) << "a trigger does not stop what enters it";
}

INSTANTIATE_TEST_SUITE_P(Colliders, TriggerEntryTest,
                         ::testing::Values(TriggerCase{"ColliderOnTheBody", false},
                                           TriggerCase{"ColliderOnAChild", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactReportTest, BoxLandingAcrossPiecesOfAConcaveColliderBeginsOneContact) {
  // A U whose arms are separate convex pieces; the plank lands on both arms in the same step.
  GameObject& u = object("u", {0, 0});
  polygon(u, {{-3, 0}, {3, 0}, {3, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-3, 2}});
  ContactProbe& uProbe = probe(u);
  GameObject& plank = object("plank", {0, 3});
  body(plank);
  // The plank spans x = -2.5 to 2.5 and so lies on both arms, which begin at x = -1 and x = 1. It
  // rests at 2 + 0.1 + 0.015 = 2.115.
  box(plank, {5, 0.2f});
  ContactProbe& plankProbe = probe(plank);
  runSeconds(2);
  EXPECT_NEAR(plank.position().y, 2.115f, 0.005f);
  // Box2D sees a contact for each piece touched, but a report stands for a pair of colliders, so
  // the two arms count as one.
  EXPECT_EQ(uProbe.collisions.size(), 1u);
  EXPECT_EQ(plankProbe.collisions.size(), 1u);
}

TEST_F(ContactReportTest, DisabledComponentHearsNothing) {
  GameObject& floor = ground();
  ContactProbe& floorProbe = probe(floor);
  // The ball still lands, after about 0.55 s, so an empty list means that the report was held
  // back.
  floorProbe.setEnabled(false);
  ball("ball", {0, 2});
  runSeconds(1.5f);
  EXPECT_TRUE(floorProbe.collisions.empty());
}

// What the handler removes and when. Only removing the floor at once lowers the count to 1: the
// second report then has no floor to go to. Removed at the end of the frame, the floor is still
// there for both.
struct RemovalCase {
  const char* name;
  bool removeFloor;  // else the ball that landed
  bool now;          // else at the end of the frame
  int reportsToFloor;
};

class RemovalInHandlerTest : public ContactReportTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalInHandlerTest, RemovingDuringAContactHandlerIsSafe) {
  const RemovalCase& param = GetParam();
  // Held as a Ref, because the object may be destroyed during the run and the Ref then tests
  // false. A plain reference would dangle.
  Ref<GameObject> floor = ground().self();
  int toFloor = 0;
  probe(*floor).onCollision = [&](const Collision& c) {
    ++toFloor;
    Ref<GameObject> target = param.removeFloor ? floor : c.other;
    param.now ? Scene::destroyImmediate(target) : Scene::destroy(target);
  };
  // Both balls land in the same step: the handler of the first report removes what the second names.
  Ref<GameObject> left = ball("left", {-2, 2}).self();
  Ref<GameObject> right = ball("right", {2, 2}).self();
  runSeconds(1);
  EXPECT_EQ(toFloor, param.reportsToFloor);
  EXPECT_EQ(static_cast<bool>(floor), !param.removeFloor);
  // When balls are removed, each report takes away its own ball, so both must be gone. When the
  // floor is removed, the balls must survive.
  EXPECT_EQ(static_cast<bool>(left) || static_cast<bool>(right), param.removeFloor);
  runSeconds(1);
  // The point is the middle of the floor, away from the balls at x = -2 and x = 2, so a hit can
  // only be the floor.
  EXPECT_EQ(Physics2D::overlapCircleAll({0, -0.5f}, 0.1f).size(), param.removeFloor ? 0u : 1u);
  if (param.removeFloor) {
    // `left` may be followed here because in this branch no ball was removed.
    EXPECT_LT(left->position().y, -1) << "with the floor gone the balls fall";
  }
}

INSTANTIATE_TEST_SUITE_P(Removals, RemovalInHandlerTest,
                         ::testing::Values(RemovalCase{"BallNow", false, true, 2},
                                           RemovalCase{"BallAtEndOfFrame", false, false, 2},
                                           RemovalCase{"FloorNow", true, true, 1},
                                           RemovalCase{"FloorAtEndOfFrame", true, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sg
