// Pulling, the bands, the throw, the short release and the flight preview, with the slingshot's
// rest point moved to the origin of the world.

#include "game/platform/audio.h"
#include "game/platform/physics.h"
#include "game/slingshot/Bird.h"
#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

/// Counts the throws the slingshot announces.
struct ThrowCounter {
  int throws = 0;
  void onThrow(SlingShot&, const EventArgs&) { ++throws; }
};

// The tests share one path: bringBirdToOrigin loads the level and carries the first bird to the
// slingshot, pullTo presses and drags, and pointer->release() followed by one frame lets go. With
// the rest point at the origin, a bird's distance from zero is the length of the pull, so expected
// positions can be read straight from the pointer's coordinates.
class SlingShotTest : public GameFixture {
 protected:
  /// Level 1 with the camera, the band origins and the wait position about the origin, the first bird in place.
  void bringBirdToOrigin() {
    // The points are moved before the first frame because component start-up runs in that frame
    // and should find them in their new places.
    load("1");
    object("Main Camera")->setPosition({0, 0, -10});
    object("Slingshot/LeftOrigin")->setPosition({-0.3f, 0});
    object("Slingshot/RightOrigin")->setPosition({0.3f, 0});
    object("Slingshot/WaitPosition")->setPosition({0, 0});
    frames(1);
    // Subscribes on each call, since a new engine brings a new slingshot that does not know the
    // counter yet.
    slingshot().BirdThrown.subscribe(counter, &ThrowCounter::onThrow);
    bringFirstBird();
    frames(1);
  }
  // Dereferences BirdToThrow unchecked, so call it after bringBirdToOrigin and while that bird
  // still exists.
  GameObject& bird() const { return *slingshot().BirdToThrow; }
  // Point 1 of a band is the end that follows the bird.
  Vec3 bandEnd(const char* band) const {
    return component<LineRenderer>(std::string("Slingshot/") + band).positions[1];
  }

  ThrowCounter counter;
};

void expectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A pull of 2 is cut to the reach of 1.5, and the bands end 0.3 beyond the bird's centre, at -1.8.
// The launch speed grows with the square of the pull: 1.5 * 1.5 = 2.25 times ThrowSpeed, pointing
// from the bird to the rest point.
TEST_F(SlingShotTest, APullBeyondReachIsClampedAndTheThrowGoesThroughTheRestPoint) {
  bringBirdToOrigin();
  pullTo({-2, 0});
  expectNear(bird().position(), {-1.5f, 0}, "bird");
  expectNear(bandEnd("LeftBand"), {-1.8f, 0}, "left band");
  expectNear(bandEnd("RightBand"), {-1.8f, 0}, "right band");
  pointer->release();
  frames(1);
  // Read right after the release frame, because flight changes the velocity from then on.
  Vec2 velocity = bird().getComponent<Rigidbody2D>()->velocity();
  EXPECT_NEAR(velocity.x, 2.25f * slingshot().ThrowSpeed, 1e-3f);
  EXPECT_NEAR(velocity.y, 0, 1e-3f);
  EXPECT_EQ(counter.throws, 1);
  EXPECT_EQ(slingshot().slingshotState, SlingshotState::BirdFlying);
  EXPECT_FALSE(component<LineRenderer>("Slingshot/LeftBand").enabled());
  EXPECT_FALSE(component<LineRenderer>("Slingshot/Trajectory").enabled());
  Bird& thrown = *bird().getComponent<Bird>();
  EXPECT_EQ(thrown.State(), BirdState::Thrown);
  EXPECT_EQ(bird().getComponent<Rigidbody2D>()->bodyType, BodyType::Dynamic);
  // The collider shrinks at the throw; BirdTest reads a radius of 0.5 on the bird before it.
  EXPECT_EQ(bird().getComponent<CircleCollider2D>()->radius, 0.235f);
  EXPECT_TRUE(bird().getComponent<TrailRenderer>()->enabled());
}

// The limit is exclusive: a pull of exactly 1.0 still slides back, while 1.01 throws.
TEST_F(SlingShotTest, APullOfOneOrLessSlidesBackWhileAnythingLongerThrows) {
  struct Case {
    float pull;
    bool thrown;
  };
  for (const Case& c : {Case{1.0f, false}, Case{0.5f, false}, Case{1.01f, true}}) {
    // load() builds an engine only when there is none, so the reset gives each case a fresh one.
    // The counter belongs to the test and outlives the engine, so it is cleared by hand.
    engine.reset();
    counter = {};
    bringBirdToOrigin();
    pullTo({-c.pull, 0});
    expectNear(bird().position(), {-c.pull, 0}, "pulled bird");
    pointer->release();
    frames(1);
    // Holds the moment of the release, not an elapsed time, and is stamped for a short release as
    // well as for a throw.
    EXPECT_EQ(slingshot().TimeSinceThrown, now()) << c.pull;
    EXPECT_EQ(counter.throws, c.thrown ? 1 : 0) << c.pull;
    if (c.thrown) {
      EXPECT_EQ(slingshot().slingshotState, SlingshotState::BirdFlying) << c.pull;
      continue;
    }
    // The state stays UserPulling during the slide and turns Idle when the bird is home; 0.25 s is
    // well beyond the slide's 0.1 s.
    EXPECT_EQ(slingshot().slingshotState, SlingshotState::UserPulling) << c.pull;
    seconds(0.25f);
    EXPECT_EQ(slingshot().slingshotState, SlingshotState::Idle) << c.pull;
    EXPECT_EQ(bird().position(), Vec3(0, 0)) << c.pull;
    EXPECT_EQ(bird().getComponent<Bird>()->State(), BirdState::BeforeThrown) << c.pull;
  }
}

TEST_F(SlingShotTest, AShortReleaseSlidesBackSteadilyWithinItsTimeAndStaysOnceIdle) {
  bringBirdToOrigin();
  pullTo({-1, 0});
  pointer->release();
  frames(1);  // the release frame starts the slide
  float released = now();
  float distance = 1;
  // The bird closes in every frame, and is home within the slide's 0.1 s (a frame of slack).
  while (slingshot().slingshotState == SlingshotState::UserPulling) {
    // Also ends the loop if the slide never finishes, at about 0.133 s after the release.
    ASSERT_LT(now() - released, 0.1f + 2 * FrameTime) << "still sliding";
    frames(1);
    float left = bird().position().magnitude();
    // The state is read again because the frame just run may have ended the slide; the strict
    // decrease is required only while it goes on.
    if (slingshot().slingshotState == SlingshotState::UserPulling) {
      EXPECT_LT(left, distance) << "at " << now() - released;
    }
    distance = left;
  }
  for (int frame = 0; frame < 20; ++frame) {
    EXPECT_EQ(bird().position(), Vec3(0, 0)) << "frame " << frame << " after the slide";
    EXPECT_EQ(slingshot().slingshotState, SlingshotState::Idle);
    frames(1);
  }
}

TEST_F(SlingShotTest, APressDuringTheSlideBackTakesTheBirdFromIt) {
  bringBirdToOrigin();
  pullTo({-1, 0});
  pointer->release();
  // One frame starts the slide and one more advances it; at about 0.033 s it is still under way
  // when the next press comes.
  frames(2);
  pullTo({-1.2f, 0});
  // Outlasts the slide's 0.1 s, so a slide still running beside the pointer would have carried the
  // bird home and turned the state Idle.
  seconds(0.2f);
  expectNear(bird().position(), {-1.2f, 0}, "bird held by the pointer");
  EXPECT_EQ(slingshot().slingshotState, SlingshotState::UserPulling);
}

// A pull of 1 at ThrowSpeed 10 launches at 10 along x, so points one unit apart are 0.1 s apart.
// The drop is half of 10 times t squared: 0.05 at 0.1 s, 0.2 at 0.2 s, 0.45 at 0.3 s and 0.8 at
// 0.4 s. The first point is the bird itself.
TEST_F(SlingShotTest, ThePreviewShowsFivePointsOfTheFreeFlight) {
  bringBirdToOrigin();
  slingshot().ThrowSpeed = 10;
  Physics2D::setGravity({0, -10});
  pullTo({-1, 0});
  const LineRenderer& preview = component<LineRenderer>("Slingshot/Trajectory");
  EXPECT_TRUE(preview.enabled());
  ASSERT_EQ(preview.positionCount(), 5);
  std::vector<Vec3> expected{{-1, 0}, {0, -0.05f}, {1, -0.2f}, {2, -0.45f}, {3, -0.8f}};
  for (int k = 0; k < 5; ++k) expectNear(preview.positions[k], expected[k], "preview point");
  pointer->release();
  frames(1);
  EXPECT_FALSE(preview.enabled());
}

TEST_F(SlingShotTest, ThePullSoundPlaysOncePerPullAndOnlyWithSoundOn) {
  for (int sound : {1, 0}) {
    engine.reset();
    bringBirdToOrigin();
    Prefs::setInt("Sound", sound);
    AudioSource& pullSound = component<AudioSource>("Slingshot");
    pullTo({-1.2f, 0});
    EXPECT_EQ(pullSound.isPlaying(), sound == 1);
    seconds(1);  // longer than the clip: a sound started again each frame would still be playing
    EXPECT_FALSE(pullSound.isPlaying());
  }
}

TEST_F(SlingShotTest, WhileIdleTheBirdIsHeldOnTheWaitPosition) {
  bringBirdToOrigin();
  bird().setPosition({2, 2});
  frames(1);
  EXPECT_EQ(bird().position(), Vec3(0, 0));
}

}  // namespace
}  // namespace sg
