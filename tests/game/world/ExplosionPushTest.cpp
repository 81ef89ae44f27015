// The push of a break: its strength by distance, who is never pushed, and that it reaches the
// pieces whether the break starts in a contact report or in a timed routine, at any frame rate.

#include "game/world/BrickBreak.h"
#include "game/world/Pig.h"
#include "tests/game/world/WorldFixture.h"

namespace sg {
namespace {

constexpr float Step = 0.02f;

class ExplosionPushTest : public WorldFixture {
 protected:
  ExplosionPushTest() { Physics2D::setGravity({0, 0}); }

  Rigidbody2D& ballAt(const std::string& name, Vec2 position) {
    GameObject& o = object(name, position);
    o.addComponent<CircleCollider2D>()->radius = 0.2f;
    return *o.addComponent<Rigidbody2D>();
  }
  /// Asks an Explodable at the origin, with nothing to break into, for its push.
  void pushFromOrigin() {
    Explodable& centre = *object("Centre", {0, 0}).addComponent<Explodable>();
    centre.doExplosion(centre.gameObject().position());
  }
};

TEST_F(ExplosionPushTest, PushWeakensWithDistanceAndPullsWhatOnlyReachesIn) {
  Rigidbody2D& atCentre = ballAt("atCentre", {0, 0});
  Rigidbody2D& near = ballAt("near", {2.5f, 0});
  GameObject& far = object("far", {0, 6});
  far.addComponent<BoxCollider2D>()->size = {0.4f, 2.4f};  // reaches down to y = 4.8, inside the radius
  Rigidbody2D& farBody = *far.addComponent<Rigidbody2D>();
  Rigidbody2D& outside = ballAt("outside", {-5.5f, 0});

  pushFromOrigin();
  frames(2, Step);  // the force is added after the first step and acts in the second

  // A force F acting for one step gives a 1 kg body F × 0.02 m/s.
  EXPECT_NEAR(near.velocity().x, 25 * Step, 1e-4) << "50 × (1 − 2.5 / 5), away from the centre";
  EXPECT_NEAR(near.velocity().y, 0, 1e-5) << "the uplift is 50 × (1 − 5 / 5) = 0";
  EXPECT_NEAR(farBody.velocity().y, -10 * Step, 1e-4) << "50 × (1 − 6 / 5) = −10: toward the centre";
  EXPECT_EQ(atCentre.velocity(), (Vec2{0, 0})) << "no direction, no push";
  EXPECT_EQ(outside.velocity(), (Vec2{0, 0}));
}

TEST_F(ExplosionPushTest, HeroAndCollidersWithoutTheirOwnBodyAreNeverPushed) {
  Rigidbody2D& hero = ballAt("hero", {2.5f, 0});
  GameObject& carrier = object("carrier", {0, 7});  // outside the circle; its child's collider is inside
  Rigidbody2D& carrierBody = *carrier.addComponent<Rigidbody2D>();
  GameObject& child = object("child", {0, 2.5f});
  child.setParent(carrier.self());
  child.addComponent<CircleCollider2D>()->radius = 0.2f;

  pushFromOrigin();
  frames(3, Step);

  EXPECT_EQ(hero.velocity(), (Vec2{0, 0}));
  EXPECT_EQ(carrierBody.velocity(), (Vec2{0, 0}));
}

struct BreakCase {
  const char* name;
  bool bottle;  // a bottle breaks from a timed routine, a bursting brick inside a contact report
  float frameTime;
};
void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }

class PushReachesPiecesTest : public ExplosionPushTest, public ::testing::WithParamInterface<BreakCase> {
 protected:
  /// Breaks a 0.5 m square at about `breakPoint` with pieces cut at the break, and returns it.
  Explodable& breakBlock(Vec2 breakPoint) {
    Explodable* e = nullptr;
    if (GetParam().bottle) {
      // Slides into a wall tagged "Ground" and breaks 0.35 s after touching it.
      Pig& bottle = block<Pig>("Bottle", breakPoint - Vec2{1, 0}, {0.5f, 0.5f}, "Pig");
      bottle.Bottlebreak = BreakClip;
      bottle.getComponent<Rigidbody2D>()->setVelocity({2, 0});
      object("Wall", breakPoint + Vec2{0.5f, 0}, "Ground").addComponent<BoxCollider2D>()->size = {0.5f, 3};
      e = bottle.getComponent<Explodable>().tryGet();
    } else {
      BrickBreak& brick = block<BrickBreak>("Brick", breakPoint, {0.5f, 0.5f}, "Brick");
      bird(breakPoint - Vec2{2, 0}, {4, 0}, 0.001f);  // a touch that barely moves the brick
      e = brick.getComponent<Explodable>().tryGet();
    }
    e->allowRuntimeFragmentation = true;
    e->extraPoints = 6;
    return *e;
  }
};

TEST_P(PushReachesPiecesTest, EveryBreakPushesItsPiecesOnce) {
  Ref<GameObject> source = breakBlock({1, 2}).object();
  std::string pieceName = source->name() + " piece";
  Rigidbody2D& witness = ballAt("witness", {1, 4.5f});
  ASSERT_TRUE(frameUntil([&] { return !source; }, 200, GetParam().frameTime));

  ASSERT_TRUE(frameUntil([&] { return witness.velocity().sqrMagnitude() > 0; }, 4, GetParam().frameTime))
      << "the push comes within two physics steps of the break";
  EXPECT_NEAR(witness.velocity().magnitude(), 25 * Step, 0.05f) << "pushed once, from about 2.5 m";
  EXPECT_GT(witness.velocity().y, 0);
  int pieces = 0;
  float speeds = 0;
  for (GameObject* o : engine.world().objects()) {
    if (o->name() != pieceName) continue;
    ++pieces;
    speeds += o->getComponent<Rigidbody2D>()->velocity().magnitude();
  }
  ASSERT_GT(pieces, 1);
  EXPECT_GT(speeds / pieces, 0.5f) << "the pieces were at rest before the push";
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, PushReachesPiecesTest,
    ::testing::Values(BreakCase{"BrickAt60Fps", false, 1 / 60.0f}, BreakCase{"BrickAt30Fps", false, 1 / 30.0f},
                      BreakCase{"BrickAt20Fps", false, 1 / 20.0f}, BreakCase{"BottleAt60Fps", true, 1 / 60.0f},
                      BreakCase{"BottleAt30Fps", true, 1 / 30.0f}, BreakCase{"BottleAt20Fps", true, 1 / 20.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sg
