// The pinch zoom held within [4, 5] and the size shown in its text.

#include "tests/game/camera/CameraFixture.h"

namespace sg {
namespace {

// Checks ZoomInZoomOut on a small scene with a camera and a text on a canvas, then on the pinch
// sample scene. A frame changes the size by 0.1 for each pixel the fingers' distance changes,
// clamps it and writes the result to the text, so both are read only after frames() has run.
class ZoomInZoomOutTest : public CameraFixture {
 protected:
  void loadCamera(float size) {
    loadObjects(R"([{"name": "Main Camera", "position": [0, 0, -10], "components": [
                     {"type": "Camera", "orthographicSize": )" +
                std::to_string(size) + R"(},
                     {"type": "ZoomInZoomOut", "text": "Canvas/Size"}]},
                   {"name": "Canvas", "components": [{"type": "Canvas"}],
                    "children": [{"name": "Size", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}])");
  }
  const std::string& shown() const { return component<Text>("Canvas/Size").text; }
};

TEST_F(ZoomInZoomOutTest, WithoutTouchesTheSizeIsClampedAndShownEveryFrame) {
  loadCamera(8);
  frames(1);
  EXPECT_EQ(camera().orthographicSize, 5);
  EXPECT_EQ(shown(), "Camera size 5");
  // 4.5 lies within the bounds, so it is kept, and the text shows the decimals a whole size like 5
  // goes without.
  camera().orthographicSize = 4.5f;
  frames(1);
  EXPECT_EQ(shown(), "Camera size 4.5");
}

TEST_F(ZoomInZoomOutTest, FingersMovingApartShrinkTheSizeByTheirRelativeMovement) {
  loadCamera(5);
  frames(1);
  // Each finger 10 pixels outwards: 20 pixels apart relative to each other, 2 of size, then clamped.
  pointer->touch(twoTouches({400, 300}, {-10, 0}, {600, 300}, {10, 0}));
  frames(1);
  // 5 - 2 = 3 is below the lower bound, so the size stops at 4.
  EXPECT_EQ(camera().orthographicSize, 4);
  EXPECT_EQ(component<Text>("Canvas/Size").text, "Camera size 4");
}

TEST_F(ZoomInZoomOutTest, FingersClosingGrowTheSizeAndMovingTogetherChangesNothing) {
  loadCamera(4);
  frames(1);
  pointer->touch(twoTouches({410, 300}, {1, 0}, {590, 300}, {-2, 0}));  // 3 pixels closer: +0.3
  frames(1);
  EXPECT_NEAR(camera().orthographicSize, 4.3f, 1e-5f);
  // Both fingers shift by the same 10 pixels, so they were 180 apart before and still are.
  pointer->touch(twoTouches({420, 300}, {10, 0}, {600, 300}, {10, 0}));
  frames(1);
  EXPECT_NEAR(camera().orthographicSize, 4.3f, 1e-5f);
}

TEST_F(ZoomInZoomOutTest, ThePinchSampleSceneShowsItsCamerasSize) {
  load("pinch");
  frames(1);
  // The fingers go from 276 to 280 pixels apart, which takes 0.4 off a size of 5.
  pointer->touch(twoTouches({500, 360}, {-2, 0}, {780, 360}, {2, 0}));
  frames(1);
  EXPECT_EQ(component<Text>("Canvas/CameraSize").text, "Camera size 4.6");
}

}  // namespace
}  // namespace sg
