// The kill zone: birds always go; anything goes when the zone itself is tagged "Brick".

#include "game/world/Destroyer.h"
#include "tests/game/world/WorldFixture.h"

namespace sg {
namespace {

// Drops a tagged object onto a wide trigger strip in a stepped world and checks whether it is
// still there afterwards. A ZoneCase supplies both tags and the expected outcome, and the
// parameterised test builds its scene from them. A separate test calls the trigger handler
// directly, with no fall, to pin down when in the frame the removal takes effect.
struct ZoneCase {
  const char* name;
  const char* zoneTag;
  const char* enteringTag;
  bool removed;
};
void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.name; }

class DestroyerTest : public WorldFixture, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(DestroyerTest, RemovesWhatTheZoneTakes) {
  GameObject& zone = object("KillZone", {0, -3}, GetParam().zoneTag);
  BoxCollider2D& trigger = *zone.addComponent<BoxCollider2D>();
  trigger.size = {10, 1};
  trigger.isTrigger = true;
  zone.addComponent<Destroyer>();
  GameObject& falling = object("Falling", {0, 0}, GetParam().enteringTag);
  falling.addComponent<Rigidbody2D>();
  falling.addComponent<CircleCollider2D>()->radius = 0.25f;
  Ref<GameObject> faller = falling.self();

  // The ball's lower edge starts at y = -0.25 and the zone's top is at -2.5, so it has 2.25 m to
  // fall; standard gravity covers that in about 0.68 s.
  seconds(1.5f);

  EXPECT_EQ(!faller, GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(Rules, DestroyerTest,
                         ::testing::Values(ZoneCase{"BirdInPlainZone", "Untagged", "Bird", true},
                                           ZoneCase{"PigInPlainZone", "Untagged", "Pig", false},
                                           ZoneCase{"BrickInPlainZone", "Untagged", "Brick", false},
                                           ZoneCase{"PigInBrickZone", "Brick", "Pig", true},
                                           ZoneCase{"FragmentInBrickZone", "Brick", "Untagged", true},
                                           ZoneCase{"BirdInBrickZone", "Brick", "Bird", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldFixture, ABirdEnteringAKillZoneGoesAtTheEndOfThatFrame) {
  Destroyer& zone = *object("KillZone", {0, 0}).addComponent<Destroyer>();
  GameObject& bird = object("redBird1", {0, 0}, "Bird");
  bird.addComponent<CircleCollider2D>();
  Ref<GameObject> entering = bird.self();
  zone.onTriggerEnter({entering, bird.getComponent<Collider2D>()});
  // Removal is deferred, so the bird can still be used by whatever runs later in the same frame.
  EXPECT_TRUE(entering);
  frames(1);
  EXPECT_FALSE(entering);
}

}  // namespace
}  // namespace sg
