// Bottles: they break 0.35 s after touching the ground and in no other way, clink against each
// other, and a PigMove keeps its body dynamic.

#include <fstream>

#include "game/platform/audio.h"
#include "game/world/FragmentHolder.h"
#include "game/world/Pig.h"
#include "game/world/PigMove.h"
#include "tests/game/world/WorldFixture.h"

namespace sg {
namespace {

// Builds bottles with ready-made fragments and either lets them touch things in a stepped world or
// hands contacts straight to their collision handler. Touching the ground starts a sound and a
// timed break, and after the break the fragments sit under a FragmentHolder for half a second.
// Counting live holders therefore tells how many breaks have run, provided the count is taken
// within that time. PigMove goes through the same builder, since it has the same companions as
// Pig.
class PigTest : public WorldFixture {
 protected:
  /// A 0.36 × 0.96 m bottle with fragments made in advance, standing with its foot at `foot`.
  template <class Kind = Pig>
  Kind& bottle(const std::string& name, Vec2 foot) {
    // Half the height of 0.96 m is added because a block is placed by its centre, while callers
    // give the foot.
    Kind& pig = block<Kind>(name, foot + Vec2{0, 0.48f}, {0.36f, 0.96f}, "Pig", "bottles/green");
    pig.Bottlebreak = BreakClip;
    pig.Bottleclink = ClinkClip;
    // The word template is required here because the type of pig depends on Kind; without it the
    // angle bracket would be read as less-than.
    Explodable& e = *pig.template getComponent<Explodable>();
    e.extraPoints = 4;
    e.fragmentInEditor();
    return pig;
  }
  static AudioSource& audio(const Component& c) { return *c.getComponent<AudioSource>(); }
  int holders() {
    int count = 0;
    // An object whose self() is already empty counts as 0 and is not asked for its components.
    for (GameObject* o : engine.world().objects()) count += o->self() && o->getComponent<FragmentHolder>() ? 1 : 0;
    return count;
  }
};

TEST_F(PigTest, BreaksJustAfterLandingOnTheGround) {
  ground();
  Pig& pig = bottle("Bottle", {0, 0.5f});
  Ref<GameObject> object = pig.object();
  ASSERT_TRUE(frameUntil([&] { return audio(pig).isPlaying(); }));
  EXPECT_EQ(audio(pig).clip, BreakClip);
  // The sound starts on landing, so this moment serves as the start of the delay. The break may
  // then come up to one frame late, because it can run only when a frame does.
  float landed = Time::time();

  ASSERT_TRUE(frameUntil([&] { return !object; }));

  EXPECT_GE(Time::time() - landed, Pig::BreakDelay - 1e-4f);
  EXPECT_LT(Time::time() - landed, Pig::BreakDelay + FrameTime + 1e-4f);
  EXPECT_EQ(holders(), 1) << "its fragments show for half a second";
}

TEST_F(PigTest, ABirdAtFullSpeedDoesNotBreakIt) {
  Physics2D::setGravity({0, 0});
  Pig& pig = bottle("Bottle", {0, 0});
  Ref<GameObject> object = pig.object();
  bird({-3, 0.48f}, {25, 0});
  // The bird covers the 3 m in about 0.12 s, so the wait leaves ample time for a break 0.35 s
  // after the hit, if one had been started.
  seconds(2);
  EXPECT_TRUE(object);
  EXPECT_FALSE(audio(pig).isPlaying());
}

TEST_F(PigTest, WithSoundOffItStillBreaksSilently) {
  Prefs::setInt("Sound", 0);
  ground();
  Pig& pig = bottle("Bottle", {0, 0.5f});
  Ref<GameObject> object = pig.object();
  bool heard = false;
  ASSERT_TRUE(frameUntil([&] {
    // The object is tested first, because once it is removed pig refers to a component that no
    // longer exists.
    heard = heard || (object && audio(pig).isPlaying());
    return !object;
  }));
  EXPECT_FALSE(heard);
}

TEST_F(PigTest, TwoTouchesStartTwoBreaksOfWhichOnlyTheFirstRuns) {
  GameObject& floor = ground();
  Pig& pig = bottle("Bottle", {0, 0});
  Ref<GameObject> object = pig.object();
  pig.onCollisionEnter(contactWith(floor, pig.gameObject()));
  seconds(0.1f);
  pig.onCollisionEnter(contactWith(floor, pig.gameObject()));

  ASSERT_TRUE(frameUntil([&] { return !object; }));
  EXPECT_NEAR(Time::time(), Pig::BreakDelay, FrameTime);
  // The second routine would be due at about 0.45 s and the clock now reaches about 0.55 s. The
  // first break's holder lasts until about 0.85 s, so a second one would be counted beside it.
  seconds(0.2f);  // past the second routine's time
  EXPECT_EQ(holders(), 1);
}

TEST_F(PigTest, TwoTouchesInOneFrameBreakItOnce) {
  GameObject& floor = ground();
  Pig& pig = bottle("Bottle", {0, 0});
  pig.onCollisionEnter(contactWith(floor, pig.gameObject()));
  pig.onCollisionEnter(contactWith(floor, pig.gameObject()));
  // Both routines fall due at 0.35 s, and any holder they make is still alive at 0.45 s.
  seconds(0.45f);
  EXPECT_EQ(holders(), 1) << "one set of fragments, one push";
}

TEST_F(PigTest, TwoBottlesThatTouchClinkAndStayWhole) {
  Physics2D::setGravity({0, 0});
  Pig& left = bottle("Left", {0, 0});
  Pig& right = bottle("Right", {1, 0});
  // The facing sides are 1 - 0.36 = 0.64 m apart, so the bottles meet after about 0.64 s.
  left.getComponent<Rigidbody2D>()->setVelocity({1, 0});
  ASSERT_TRUE(frameUntil([&] { return audio(left).isPlaying(); }));
  frames(1);
  for (Pig* pig : {&left, &right}) {
    EXPECT_EQ(audio(*pig).clip, ClinkClip);
    EXPECT_TRUE(audio(*pig).isPlaying());
  }
  seconds(1);
  EXPECT_TRUE(left.object());
  EXPECT_TRUE(right.object());
}

TEST_F(PigTest, AHardKnockShowsTheHurtPicture) {
  Pig& pig = bottle("Bottle", {0, 0});
  pig.SpriteShownWhenHurt = "bottles/brown";
  frames(1);
  GameObject& rock = object("Rock", {-1, 0.5f});
  rock.addComponent<CircleCollider2D>();
  rock.addComponent<Rigidbody2D>()->setVelocity({2, 0});  // 10 × 2 = 20 off 150: not yet hurt
  // Called directly, with no physics step between the knocks, so the rock's speed stays as set.
  // The first knock leaves 150 - 20 = 130, and the loss adds up across calls.
  pig.onCollisionEnter(contactWith(rock, pig.gameObject()));
  EXPECT_EQ(pig.getComponent<SpriteRenderer>()->sprite, "bottles/green");
  rock.getComponent<Rigidbody2D>()->setVelocity({1, 0});  // 10 more: 120, thirty below the start
  pig.onCollisionEnter(contactWith(rock, pig.gameObject()));
  EXPECT_EQ(pig.Health, 120);
  EXPECT_EQ(pig.getComponent<SpriteRenderer>()->sprite, "bottles/brown");
}

TEST_F(PigTest, APigMoveMadeKinematicFallsAtOnceAndTurnsDynamicWhenHit) {
  PigMove& pig = bottle<PigMove>("Bottle", {0, 3});
  pig.getComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  frames(2);
  EXPECT_EQ(pig.body->bodyType, BodyType::Dynamic);
  EXPECT_LT(pig.body->velocity().y, 0) << "falling in its first frame";

  for (const char* tag : {"Bird", "Pig"}) {
    // Reset for each tag, so the change to Dynamic must come from this contact and not from the
    // one before.
    pig.body->bodyType = BodyType::Kinematic;
    GameObject& other = object(std::string("a ") + tag, {2, 3}, tag);
    other.addComponent<CircleCollider2D>();
    pig.onCollisionEnter(contactWith(other, pig.gameObject()));
    EXPECT_EQ(pig.body->bodyType, BodyType::Dynamic) << tag;
  }
}

TEST_F(PigTest, ALevelMayNameTheRedBottleOfAPigMove) {
  std::ofstream(content() / "scenes/red.json") << R"({"objects": [
    {"name": "Red", "tag": "Pig", "components": [{"type": "BoxCollider2D"}]},
    {"name": "Mover", "tag": "Pig", "components": [{"type": "BoxCollider2D"}, {"type": "PigMove", "redBottle": "Red"}]}
  ]})";
  engine.loadSceneNow("red");
  // The scene gives the bottle by name, and loading has to turn that name into a reference to the
  // object itself.
  EXPECT_EQ(Scene::find("Mover")->getComponent<PigMove>()->redBottle, Scene::find("Red"));
}

TEST_F(PigTest, ABottleAlwaysHasItsCompanions) {
  GameObject& bare = object("Bare", {0, 0}, "Pig");
  bare.addComponent<BoxCollider2D>();
  // Only a collider was added by hand; the other three components have to come with the Pig.
  bare.addComponent<Pig>();
  EXPECT_TRUE(bare.getComponent<Explodable>());
  EXPECT_TRUE(bare.getComponent<Rigidbody2D>());
  EXPECT_TRUE(bare.getComponent<AudioSource>());
}

}  // namespace
}  // namespace sg
