// The camera's own framing through a level: the whole level at the start, the glide to the
// slingshot, the follow of a shot until the turn ends, and the player taking over.

#include "game/camera/ShotCamera.h"
#include "game/slingshot/Bird.h"
#include "tests/game/camera/CameraFixture.h"

namespace sg {
namespace {

// A level 45 m wide: the slingshot on the left, a bottle on a tower 25 m to the right of level 1's.
constexpr const char* WideLevel = R"({
  "include": ["templates/level.json"],
  "objects": [
    {"override": "Main Camera", "components": [{"type": "PanZoom", "zoomOutMax": 40, "leftlimit": -8,
                                                "rightlimit": 30, "bottomlimit": -1.5, "toplimit": 36}]},
    {"template": "templates/level_bird.json", "name": "redBird1", "position": [-9.0, -3.75]},
    {"template": "templates/level_bird.json", "name": "redBird2", "position": [-9.6, -3.75]},
    {"template": "templates/level_bird.json", "name": "redBird3", "position": [-10.2, -3.75]},
    {"template": "templates/level_wood_block.json", "name": "wood_block1", "position": [29.25, -3.75]},
    {"template": "templates/level_wood_block.json", "name": "wood_block2", "position": [30.75, -3.75]},
    {"template": "templates/level_wood_plank.json", "name": "wood_plank1", "position": [30.0, -3.38]},
    {"template": "templates/level_bottle_green.json", "name": "bottle_green1", "position": [30.0, -2.78]}
  ]
})";

class ShotCameraTest : public CameraFixture {
 protected:
  /// The wide level on a `width`×`height` screen.
  void loadWideAt(int width, int height) {
    loadSceneText(WideLevel);
    engine->setScreenSize(width, height);
  }
  /// Level `name` on a `width`×`height` screen.
  void loadAt(const std::string& name, int width, int height) {
    load(name);
    engine->setScreenSize(width, height);
  }
  ShotCamera& shotCamera() const { return *object("Main Camera")->getComponent<ShotCamera>(); }
  /// Whether the square of half-side `pad` round `world` lies on the screen.
  bool onScreen(Vec3 world, float pad = 0) const {
    Vec3 low = camera().worldToScreenPoint(world - Vec3{pad, pad, 0});
    Vec3 high = camera().worldToScreenPoint(world + Vec3{pad, pad, 0});
    return low.x >= 0 && low.y >= 0 && high.x <= engine->screenWidth() && high.y <= engine->screenHeight();
  }
  void expectShowing(CameraView view, const char* what) const {
    EXPECT_NEAR(cameraPosition().x, view.centre.x, 0.05f) << what;
    EXPECT_NEAR(cameraPosition().y, view.centre.y, 0.05f) << what;
    EXPECT_NEAR(camera().orthographicSize, view.size, 0.05f) << what;
  }
  /// Brings the first ball and throws it hard to the right.
  void shoot() {
    bringFirstBird();
    frames(1);
    throwBall();
  }
  /// Throws the ball in the slingshot hard to the right.
  void throwBall() {
    Vec3 rest = slingshot().BirdWaitPosition->position();
    pullTo({rest.x - 1.5f, rest.y - 0.4f});
    pointer->release();
    frames(1);
  }
};

TEST_F(ShotCameraTest, TheStartShowsTheWholeLevelThenGlidesToTheSlingshot) {
  loadWideAt(800, 600);
  frames(1);
  CameraView whole = shotCamera().framing().whole();
  CameraView atSlingshot = shotCamera().framing().atSlingshot();
  ASSERT_GT(whole.size, atSlingshot.size + 1) << "the wide level needs more than the slingshot's view";
  expectShowing(whole, "start");
  seconds(shotCamera().overviewSeconds * 0.8f);
  expectShowing(whole, "still the whole level");
  seconds(shotCamera().overviewSeconds + 3);
  expectShowing(atSlingshot, "after the glide");
}

TEST_F(ShotCameraTest, ARemovedBrickLeavesTheFraming) {
  loadWideAt(800, 600);
  frames(1);
  float right = shotCamera().framing().level.max.x;
  Scene::destroy(object("wood_block2"));  // the rightmost brick
  frames(1);
  EXPECT_LT(shotCamera().framing().level.max.x, right - 0.5f);
}

TEST_F(ShotCameraTest, AWindowThatChangesShapeIsFramedAfreshAtOnce) {
  loadAt("4", 1280, 720);
  frames(2);
  engine->setScreenSize(720, 1280);
  frames(1);
  expectShowing(shotCamera().framing().whole(), "portrait");
  EXPECT_GT(camera().orthographicSize, 15);
}

TEST_F(ShotCameraTest, ATapSkipsTheWholeLevelView) {
  loadWideAt(800, 600);
  frames(1);
  tap({0, 0});
  expectShowing(shotCamera().framing().atSlingshot(), "after the tap");
}

TEST_F(ShotCameraTest, TheBallStaysInViewFromTheThrowUntilTheTurnEndsThenTheCameraGoesBack) {
  loadAt("4", 800, 600);
  frames(1);
  shoot();
  Ref<GameObject> ball = slingshot().BirdToThrow;
  int followed = 0;
  while (slingshot().slingshotState == SlingshotState::BirdFlying && followed < 600) {
    frames(1);
    ++followed;
    if (ball && ball->position().y > -4.5f) {
      EXPECT_TRUE(onScreen(ball->position())) << "frame " << followed;
    }
  }
  frames(1);
  EXPECT_GT(followed, 30);
  EXPECT_EQ(shotCamera().currentMode(), ShotCameraMode::ToSlingshot);
  seconds(3);
  expectShowing(shotCamera().framing().atSlingshot(), "ready for the next ball");
}

TEST_F(ShotCameraTest, ADragHandsTheCameraToThePlayerUntilTheNextThrow) {
  loadAt("4", 800, 600);
  frames(1);
  shoot();
  frames(10);
  pointer->pressAtScreen({400, 300});
  frames(1);
  pointer->moveToScreen({300, 300});
  frames(1);
  ASSERT_EQ(shotCamera().currentMode(), ShotCameraMode::Player);
  pointer->release();
  frames(1);
  Vec3 left = cameraPosition();
  frames(40);
  EXPECT_EQ(cameraPosition(), left) << "the follow waits";
  ASSERT_TRUE(
      frameUntil([&] { return slingshot().enabled() && slingshot().slingshotState == SlingshotState::Idle; }, 900));
  frames(1);
  throwBall();
  frames(2);
  EXPECT_EQ(shotCamera().currentMode(), ShotCameraMode::Following);
}

TEST_F(ShotCameraTest, TheCameraStandsStillWhileThePlayerPulls) {
  loadAt("4", 800, 600);
  frames(1);
  bringFirstBird();  // the tap skipped the overview; the camera rests at the slingshot
  Vec3 rest = slingshot().BirdWaitPosition->position();
  object("Main Camera")->setPosition({-3, 2, -10});  // as if still on its way
  pullTo({rest.x - 1.2f, rest.y});
  Vec3 held = cameraPosition();
  frames(20);
  EXPECT_EQ(cameraPosition(), held);
  EXPECT_NEAR(slingshot().BirdToThrow->position().x, rest.x - 1.2f, 1e-3f) << "the ball stays under the pointer";
}

}  // namespace
}  // namespace sg
