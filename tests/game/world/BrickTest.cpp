// Bricks: contact wear, the spin that follows the clock, and the brick that bursts for birds only.

#include "game/world/Brick.h"
#include "game/world/BrickBreak.h"
#include "game/world/BrickRotate.h"
#include "game/world/BrickStand.h"
#include "tests/game/world/WorldFixture.h"

namespace sg {
namespace {

class BrickTest : public WorldFixture {
 protected:
  /// Something of `speed` m/s touching the brick; without a body when `speed` is negative.
  GameObject& striker(float speed) {
    // Stands 3 m from the brick at the origin, so the two do not meet by themselves; the test
    // hands the contact over directly.
    GameObject& other = object("Striker", {3, 0});
    other.addComponent<CircleCollider2D>();
    if (speed >= 0) {
      Rigidbody2D& body = *other.addComponent<Rigidbody2D>();
      body.gravityScale = 0;
      // Only the length of the velocity matters here, not that it points past the brick.
      body.setVelocity({0, speed});
    }
    return other;
  }
};

// One contact and the health expected after it. Bricks start at 70 and lose ten times the
// striker's speed, so 0.5 m/s costs 5 and leaves 65. A stand ignores damage below 10: 0.5 m/s
// leaves 70, but 1 m/s leaves 60. A striker without a body costs nothing.
struct WearCase {
  const char* name;
  int kind;  // 0 Brick, 1 BrickStand, 2 BrickRotate
  float speed;
  float health;
};
// GoogleTest finds this by argument type and prints the case name in failures instead of the
// struct's raw bytes.
void PrintTo(const WearCase& c, std::ostream* out) { *out << c.name; }

class BrickWearTest : public BrickTest, public ::testing::WithParamInterface<WearCase> {};

TEST_P(BrickWearTest, ContactsWearTheHealthByTheStrikersOwnSpeed) {
  // All three kinds are driven through the base class, so the call below must reach each kind's
  // own wear rule.
  Brick* brick = nullptr;
  switch (GetParam().kind) {
    case 0:
      brick = &block<Brick>("Brick", {0, 0}, {1, 0.5f}, "Brick");
      break;
    case 1:
      brick = &block<BrickStand>("Brick", {0, 0}, {1, 0.5f}, "Brick");
      break;
    default:
      brick = &block<BrickRotate>("Brick", {0, 0}, {1, 0.5f}, "Brick");
      break;
  }
  // Called directly, with no frame run, so that the striker's speed is exactly the one given.
  brick->onCollisionEnter(contactWith(striker(GetParam().speed), brick->gameObject()));
  EXPECT_FLOAT_EQ(brick->Health, GetParam().health);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BrickWearTest,
    ::testing::Values(WearCase{"BrickTakesLightKnocks", 0, 0.5f, 65}, WearCase{"BrickWithoutStrikerBody", 0, -1, 70},
                      WearCase{"StandIgnoresLightKnocks", 1, 0.5f, 70}, WearCase{"StandTakesTenOrMore", 1, 1, 60},
                      WearCase{"StandTakesHardKnocks", 1, 2.5f, 45}, WearCase{"RotateWearsLikeBrick", 2, 3, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// Health may go below zero: a plain brick keeps counting wear, but neither disappears nor changes
// its picture.
TEST_F(BrickTest, APlainBrickSurvivesAnyBeating) {
  // Without gravity the birds fly level and the brick stays in their path.
  Physics2D::setGravity({0, 0});
  Brick& brick = block<Brick>("Brick", {0, 0}, {1, 0.5f}, "Brick");
  for (int i = 0; i < 3; ++i) {
    // At 30 m/s the bird covers the 3 m to the brick in about 0.1 s, so 0.3 s leaves time for the
    // hit.
    bird({-3, 0}, {30, 0}, 5);
    seconds(0.3f);
  }
  EXPECT_LT(brick.Health, 0);
  EXPECT_TRUE(brick.object());
  EXPECT_EQ(brick.getComponent<SpriteRenderer>()->sprite, "bricks/wood_long");
}

class BrickSpinTest : public BrickTest, public ::testing::WithParamInterface<float> {};

TEST_P(BrickSpinTest, TurnsSixtyDegreesASecondAtAnyFrameRate) {
  BrickRotate& brick = block<BrickRotate>("Spinner", {0, 2}, {2, 0.25f}, "Brick");
  // A kinematic body is not turned by gravity or contacts, which leaves the brick's own spin as
  // the one thing measured.
  brick.getComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  float frameTime = GetParam();
  // Rounds to the nearest whole number of frames. Plain truncation could drop one, and at 144
  // frames a second that is about 0.42 degrees, far outside the 0.01 allowed.
  frames(static_cast<int>(1 / frameTime + 0.5f), frameTime);
  EXPECT_NEAR(brick.gameObject().rotation(), 60, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, BrickSpinTest, ::testing::Values(1 / 20.0f, 1 / 60.0f, 1 / 144.0f));

// The spin must follow scaled time: 30 frames at scale 0 add no angle at all, hence the exact
// comparison.
TEST_F(BrickTest, SpinStandsStillWhileTimeIsStopped) {
  BrickRotate& brick = block<BrickRotate>("Spinner", {0, 2}, {2, 0.25f}, "Brick");
  brick.getComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  Time::setTimeScale(0);
  frames(30);
  EXPECT_EQ(brick.gameObject().rotation(), 0);
}

struct TouchCase {
  const char* tag;
  bool breaks;
};
void PrintTo(const TouchCase& c, std::ostream* out) { *out << c.tag; }

class BrickBreakTest : public BrickTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(BrickBreakTest, BurstsAtTheSlightestTouchOfABirdOnly) {
  Physics2D::setGravity({0, 0});
  BrickBreak& brick = block<BrickBreak>("Brick", {0, 0}, {1, 0.5f}, "Brick");
  brick.getComponent<Explodable>()->allowRuntimeFragmentation = true;
  // This reference turns empty when the brick is destroyed, so it can be tested after the burst,
  // when `brick` itself may no longer be used.
  Ref<GameObject> source = brick.object();
  GameObject& toucher = object("Toucher", {-0.8f, 0}, GetParam().tag);
  // The circle's edge starts at -0.55 and the brick's at -0.5. At 0.2 m/s the 0.05 gap closes in
  // about 0.25 s, well within the second that is run, and so slowly that ordinary wear would take
  // only about 2 health.
  toucher.addComponent<CircleCollider2D>()->radius = 0.25f;
  toucher.addComponent<Rigidbody2D>()->setVelocity({0.2f, 0});  // drifts into the brick

  seconds(1);

  EXPECT_EQ(!source, GetParam().breaks);
}

INSTANTIATE_TEST_SUITE_P(Tags, BrickBreakTest,
                         ::testing::Values(TouchCase{"Bird", true}, TouchCase{"Pig", false}, TouchCase{"Brick", false},
                                           TouchCase{"Untagged", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

// Adding BrickBreak brings an Explodable along at once, before any frame runs, so whoever builds
// such a brick need not add one.
TEST_F(BrickTest, ABurstingBrickAlwaysHasAnExplodable) {
  GameObject& bare = object("Bare", {0, 0}, "Brick");
  bare.addComponent<BoxCollider2D>();
  bare.addComponent<BrickBreak>();
  EXPECT_TRUE(bare.getComponent<Explodable>());
}

}  // namespace
}  // namespace sg
