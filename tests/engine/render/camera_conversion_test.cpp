// The main camera's conversions between screen pixels (bottom-left origin) and world metres.

#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

namespace sg {
namespace {

// Checks the orthographic camera's mapping between pixels and metres from two sides: points worked
// out by hand, then round trips over several sizes, screen shapes and camera positions. The scale
// is the screen height divided by twice orthographicSize, and the camera's own position lands on
// the screen's centre. The last test covers which camera Camera::main picks when several exist.
class CameraConversionTest : public RenderFixture {};

TEST_F(CameraConversionTest, ScreenCentreAndEdgesMapToTheVisibleWorld) {
  Camera& main = camera({1, 2}, 5);
  engine.setScreenSize(1280, 720);
  // 720 pixels show 10 metres: 72 pixels per metre, the camera at the centre.
  EXPECT_EQ(main.worldToScreenPoint({1, 2}), Vec3(640, 360));
  EXPECT_EQ(main.worldToScreenPoint({1, 7}), Vec3(640, 720));
  // One metre to the right is 72 pixels, so x is 640 + 72 = 712, while z passes through unscaled.
  EXPECT_EQ(main.worldToScreenPoint({2, 2, 3}), Vec3(712, 360, 3));
  Vec3 bottomLeft = main.screenToWorldPoint({0, 0, -1});
  EXPECT_NEAR(bottomLeft.x, 1 - 640.0f / 72, 1e-4);
  EXPECT_NEAR(bottomLeft.y, -3, 1e-4);
  EXPECT_EQ(bottomLeft.z, -1);
}

struct RoundTrip {
  float size;
  int width, height;
  Vec2 cameraAt;
};

TEST_F(CameraConversionTest, ScreenToWorldAndBackIsTheIdentity) {
  Camera& main = camera({}, 5);
  for (RoundTrip c : {RoundTrip{2.5f, 1280, 720, {0, 0}}, RoundTrip{5, 800, 480, {-8, 3}},
                      RoundTrip{10, 1000, 1000, {12.5f, -4}}, RoundTrip{4, 2560, 1440, {3, 0.5f}}}) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " on " << c.width << "x" << c.height);
    // The same camera changes between passes with no frame run, so the conversions must use its
    // current size and position, not values kept from an earlier frame.
    main.orthographicSize = c.size;
    main.gameObject().setPosition(c.cameraAt);
    engine.setScreenSize(c.width, c.height);
    for (Vec3 screen : {Vec3(0, 0), Vec3(c.width, c.height), Vec3(17.5f, c.height - 3.25f), Vec3(c.width / 2.0f, 1)}) {
      Vec3 back = main.worldToScreenPoint(main.screenToWorldPoint(screen));
      EXPECT_NEAR(back.x, screen.x, 2e-3);
      EXPECT_NEAR(back.y, screen.y, 2e-3);
    }
    // The screen's height always spans twice the size in metres.
    Vec3 top = main.screenToWorldPoint({0, static_cast<float>(c.height)});
    Vec3 bottom = main.screenToWorldPoint({0, 0});
    EXPECT_NEAR(top.y - bottom.y, 2 * c.size, 1e-3);
  }
}

TEST_F(CameraConversionTest, MainIsTheFirstActiveEnabledCamera) {
  EXPECT_FALSE(Camera::main());
  Camera& off = camera({}, 5);
  off.setEnabled(false);
  Camera& hidden = camera({}, 6);
  hidden.gameObject().setActive(false);
  Camera& used = camera({}, 7);
  // Active and enabled too, so it loses to the size 7 camera by coming later.
  camera({}, 8);
  EXPECT_EQ(Camera::main().tryGet(), &used);
}

}  // namespace
}  // namespace sg
