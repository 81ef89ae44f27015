// Dragging, pinching and wheeling the main camera, the limits it is held in, and the presses it
// leaves alone (the slingshot's pull, the interface's buttons).

#include "engine/render/GizmoLines.h"
#include "game/camera/PanZoom.h"
#include "game/camera/ShotCamera.h"
#include "game/world/LevelEditor.h"
#include "tests/game/camera/CameraFixture.h"

namespace sg {
namespace {

// Drives PanZoom with simulated pointer, touch and wheel input and reads back the main camera's
// position and orthographic size. Input set on the pointer takes effect in the next call of
// frames(), so the tests set input, run a frame and then check. The first fixture builds a bare
// scene around one camera; the second loads a real level with ShotCamera disabled, where the
// slingshot and the buttons compete for the same press.
class PanZoomTest : public CameraFixture {
 protected:
  /// A camera at the origin carrying PanZoom with the given fields (a JSON fragment).
  void loadCamera(const std::string& panZoomFields, float size = 5) {
    // The fragment lands directly after a comma, so it must hold at least one field and no
    // trailing comma, or the scene is not valid JSON.
    loadObjects(R"([{"name": "Main Camera", "position": [0, 0, -10], "components": [
                     {"type": "Camera", "orthographicSize": )" +
                std::to_string(size) + R"(}, {"type": "PanZoom", )" + panZoomFields + "}]}]");
  }
  // Limits left out count as zero and pin the camera to the origin, so a test that pans has to
  // pass some.
  static constexpr const char* WideLimits = R"("leftlimit": -50, "rightlimit": 50, "bottomlimit": -50, "toplimit": 50)";
};

TEST_F(PanZoomTest, ADragKeepsTheGrabbedWorldPointUnderThePointer) {
  loadCamera(WideLimits);
  frames(1);
  pointer->press({1, 1});
  frames(1);
  pointer->moveTo({-2, 3});  // in world terms of the camera before this frame's drag
  frames(1);
  // The first move shifted the camera by the grabbed point minus the pointer, (1 + 2, 1 - 3) = (3,
  // -2). This point is read through the moved camera and shifts it by a further (3.5, -2).
  pointer->moveTo({-2.5f, 3});
  frames(1);
  Vec3 underPointer = camera().screenToWorldPoint(Input::mousePosition());
  EXPECT_NEAR(underPointer.x, 1, 1e-3f);
  EXPECT_NEAR(underPointer.y, 1, 1e-3f);
  EXPECT_NE(cameraPosition().x, 0);
  EXPECT_EQ(cameraPosition().z, -10);
}

TEST_F(PanZoomTest, TheCameraIsHeldAtTheRightLimitAndTheDragGoesOnFromThere) {
  loadCamera(R"("leftlimit": -5, "rightlimit": 2, "bottomlimit": 0, "toplimit": 0)");
  frames(1);
  pointer->press({0, 0});
  frames(1);
  pointer->moveTo({-4, 0});  // drags the camera 4 to the right: 2 past the limit
  frames(1);
  EXPECT_FLOAT_EQ(cameraPosition().x, 2);
  // With the camera at 2, the still pointer lies over x = -2 and the point grabbed at 0 asks for 2
  // more, so the limit has to hold again.
  frames(1);
  EXPECT_FLOAT_EQ(cameraPosition().x, 2);
}

TEST_F(PanZoomTest, LimitsLeftAtZeroPinTheObjectToTheOrigin) {
  loadObjects(
      R"([{"name": "Main Camera", "position": [3, -2, -10], "components": [{"type": "Camera"}, {"type": "PanZoom"}]}])");
  frames(1);
  EXPECT_EQ(cameraPosition(), Vec3(0, 0, -10));
}

TEST_F(PanZoomTest, CrossedLimitsTestTheLowerBoundFirst) {
  struct Case {
    float start, expected;
  } cases[] = {{-10, 3}, {0, 3}, {3, -3}, {10, -3}};
  for (const Case& c : cases) {
    engine.reset();
    loadCamera(R"("leftlimit": 3, "rightlimit": -3)");
    object("Main Camera")->setPosition({c.start, 0, -10});
    // One frame only: a start of -10 or 0 is below 3 and goes to 3, but 3 itself is not below the
    // lower bound and is above -3, so another frame would send it to -3.
    frames(1);
    EXPECT_FLOAT_EQ(cameraPosition().x, c.expected) << c.start;
  }
}

TEST_F(PanZoomTest, TheSizeIsForcedIntoItsBoundsEveryFrameEvenWithoutInput) {
  loadCamera(WideLimits, 10);
  frames(1);
  EXPECT_FLOAT_EQ(camera().orthographicSize, 8);
}

TEST_F(PanZoomTest, SpreadingTwoFingersByAHundredPixelsZoomsInByOne) {
  loadCamera(WideLimits);
  frames(1);
  // From 300 pixels apart to 400: each finger moved 50 outwards along x.
  pointer->touch(twoTouches({440, 360}, {-50, 0}, {840, 360}, {50, 0}));
  frames(1);
  // 100 pixels at 0.01 of size each take 1 off the starting 5.
  EXPECT_NEAR(camera().orthographicSize, 4, 1e-4f);
}

TEST_F(PanZoomTest, WithTwoTouchesTheCameraDoesNotPanThoughThePointerIsHeld) {
  loadCamera(WideLimits);
  frames(1);
  pointer->press({0, 0});
  frames(1);
  pointer->moveTo({-3, 0});
  // Neither finger moves, so the size stays as it is too, and the held pointer's 3 units are the
  // only thing that could shift the camera.
  pointer->touch(twoTouches({400, 360}, {0, 0}, {800, 360}, {0, 0}));
  frames(1);
  EXPECT_EQ(cameraPosition(), Vec3(0, 0, -10));
}

TEST_F(PanZoomTest, TheWheelZoomsInOnAPositiveAmountWithinTheBounds) {
  loadCamera(std::string(WideLimits) + R"(, "zoomOutMin": 2, "zoomOutMax": 6)");
  frames(1);
  pointer->wheel(1.5f);
  frames(1);
  EXPECT_FLOAT_EQ(camera().orthographicSize, 3.5f);
  // 3.5 - 5 falls below the minimum and stops at 2; the next turn gives 2 + 10 = 12, which stops
  // at 6.
  pointer->wheel(5);
  frames(1);
  EXPECT_FLOAT_EQ(camera().orthographicSize, 2);
  pointer->wheel(-10);
  frames(1);
  EXPECT_FLOAT_EQ(camera().orthographicSize, 6);
}

TEST_F(PanZoomTest, TheLevelEditorAloneSeesTheLimitsAsARedRectangle) {
  loadCamera(R"("leftlimit": -4, "rightlimit": 6, "bottomlimit": -1, "toplimit": 3)");
  frames(1);
  PanZoom& panZoom = component<PanZoom>("Main Camera");
  GizmoLines::take();
  panZoom.onGUI();
  EXPECT_TRUE(GizmoLines::take().empty()) << "nothing of it in the running game";
  LevelEditor::setRunning(true);
  panZoom.onGUI();
  // The flag is static and outlives this test, so it goes back before the ASSERT below, which
  // leaves the test at once when it fails.
  LevelEditor::setRunning(false);
  std::vector<GizmoLine> lines = GizmoLines::take();
  ASSERT_EQ(lines.size(), 4u);
  Vec3 corners[] = {{-4, 3, -10}, {6, 3, -10}, {6, -1, -10}, {-4, -1, -10}};  // top, right, bottom, left edges
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i].from, corners[i]) << i;
    EXPECT_EQ(lines[i].to, corners[(i + 1) % 4]) << i;
    EXPECT_EQ(lines[i].color, (Color{1, 0, 0, 1}));
  }
}

// --- On a level, whose camera carries PanZoom ----------------------------------------------------

class PanZoomOnALevelTest : public GameFixture {
 protected:
  /// Level `name` with the camera's own framing switched off, so that only PanZoom moves it.
  void loadLevel(const std::string& name) {
    load(name);
    object("Main Camera")->getComponent<ShotCamera>()->setEnabled(false);
  }
  Vec3 cameraPosition() const { return Camera::main()->gameObject().position(); }
};

TEST_F(PanZoomOnALevelTest, APullMovesTheBirdAndLeavesTheCameraWhereItWas) {
  loadLevel("1");
  frames(1);
  bringFirstBird();
  frames(1);
  Vec3 before = cameraPosition();
  Vec3 rest = slingshot().BirdWaitPosition->position();
  pullTo({rest.x - 1.2f, rest.y - 0.3f});
  EXPECT_EQ(cameraPosition(), before);
  EXPECT_NEAR(slingshot().BirdToThrow->position().x, rest.x - 1.2f, 1e-3f);
  pointer->release();
  frames(1);
  EXPECT_EQ(slingshot().slingshotState, SlingshotState::BirdFlying);
}

TEST_F(PanZoomOnALevelTest, APressOnAButtonDoesNotPan) {
  loadLevel("1");
  frames(1);
  Vec3 before = cameraPosition();
  GameObject& pause = *object("Canvas/PauseButton");
  pointer->pressAtScreen(screenCentreOf(pause));
  frames(1);
  // The pointer leaves the button while still held: where the press began decides, not where the
  // pointer is now.
  pointer->moveToScreen(screenCentreOf(pause) + Vec2{300, -200});
  frames(2);
  EXPECT_EQ(cameraPosition(), before);
}

TEST_F(PanZoomOnALevelTest, ADragWhileTheBirdFliesPansTheCamera) {
  loadLevel("1");
  frames(1);
  bringFirstBird();
  frames(1);
  Vec3 rest = slingshot().BirdWaitPosition->position();
  pullTo({rest.x - 1.5f, rest.y - 0.5f});
  pointer->release();
  frames(2);
  ASSERT_EQ(slingshot().slingshotState, SlingshotState::BirdFlying);
  Vec3 before = cameraPosition();
  pointer->press({before.x, before.y});
  frames(1);
  // Pulling the grabbed centre 2 to the left should carry the camera to the right; the check asks
  // for more than 1.
  pointer->moveTo({before.x - 2, before.y});
  frames(1);
  EXPECT_GT(cameraPosition().x, before.x + 1);
}

}  // namespace
}  // namespace sg
