// Backdrop layers following the camera sideways by a fraction of its movement.

#include "tests/game/camera/CameraFixture.h"

namespace sg {
namespace {

// Moves the camera in steps and checks how far a layer that starts at (1, 2, 3) goes with it. The
// layer's x changes by the camera's x movement divided by the factor, while its y and z stay put.
class ParallaxScrollingTest : public CameraFixture {
 protected:
  void loadLayer(const std::string& factor) {
    loadObjects(R"([{"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
                   {"name": "Layer", "position": [1, 2, 3], "components": [
                     {"type": "ParallaxScrolling", "ParallaxFactor": )" +
                factor + "}]}]");
    // This frame runs with the camera still at x = 0, the position from which the tests count its
    // later movement.
    frames(1);
  }
  GameObject& cam() const { return camera().gameObject(); }
  Vec3 layer() const { return object("Layer")->position(); }
};

TEST_F(ParallaxScrollingTest, AFactorOfFourFollowsAQuarterOfTheCamerasMovement) {
  loadLayer("4");
  for (float x : {1.0f, 3.0f, 3.5f, 8.0f}) {
    cam().setPosition({x, 0, -10});
    frames(1);
  }
  // The steps 1, 2, 0.5 and 4.5 add up to 8, and a quarter of that is 2.
  EXPECT_NEAR(layer().x, 1 + 2, 1e-5f);
  EXPECT_EQ(layer().y, 2);
  EXPECT_EQ(layer().z, 3);
}

TEST_F(ParallaxScrollingTest, VerticalCameraMovementLeavesTheLayerWhereItIs) {
  loadLayer("2");
  cam().setPosition({0, 5, -10});
  frames(3);
  EXPECT_EQ(layer(), Vec3(1, 2, 3));
}

TEST_F(ParallaxScrollingTest, AFactorOfOneKeepsTheLayersOffsetFromTheCamera) {
  loadLayer("1");
  for (float x : {2.0f, -7.0f, 0.25f}) {
    cam().setPosition({x, 0, -10});
    frames(1);
    EXPECT_FLOAT_EQ(layer().x - cam().position().x, 1);
  }
}

TEST_F(ParallaxScrollingTest, ANegativeFactorMovesAgainstTheCameraAndZeroLeavesTheLayerStill) {
  loadLayer("-2");
  cam().setPosition({4, 0, -10});
  frames(1);
  EXPECT_FLOAT_EQ(layer().x, 1 - 2);
  engine.reset();
  // Dividing by zero would give no finite position, so this factor has to mean no movement.
  loadLayer("0");
  cam().setPosition({4, 0, -10});
  frames(1);
  EXPECT_EQ(layer(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace sg
