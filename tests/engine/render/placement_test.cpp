// Where a picture goes for a frame map: centre, size, turn and mirror as SDL takes them.

#include <gtest/gtest.h>

#include "engine/render/Painter.h"

namespace sg {
namespace {

TEST(Placement, TurnsAndMirrorsOfAScreenFrame) {
  struct Case {
    const char* what;
    Affine2D map;
    float clockwise;
    bool flipX;
  };
  Affine2D at = Affine2D::translation({100, 50});
  for (Case c :
       {Case{"upright", at, 0, false}, Case{"a quarter turn to the left", at * Affine2D::rotation(90), -90, false},
        Case{"mirrored across", at * Affine2D::scaling(-1, 1), 0, true},
        Case{"mirrored up and down", at * Affine2D::scaling(1, -1), 180, true}}) {
    SCOPED_TRACE(c.what);
    Placement p = Placement::ofRect(c.map, {-10, -5}, {10, 5}, 200);
    EXPECT_NEAR(p.center.x, 100, 1e-4);
    EXPECT_NEAR(p.center.y, 150, 1e-4);  // 50 up from the bottom of a 200-pixel surface
    EXPECT_NEAR(p.size.x, 20, 1e-4);
    EXPECT_NEAR(p.size.y, 10, 1e-4);
    EXPECT_NEAR(std::remainder(p.clockwiseDegrees - c.clockwise, 360.0f), 0, 1e-3);
    EXPECT_EQ(p.flipX, c.flipX);
  }
}

TEST(Placement, ADrawingFrameKeepsItsTurnClockwise) {
  Placement p = Placement::ofDrawingRect(Affine2D::rotation(30) * Affine2D::scaling(2, 2), {0, 0}, {10, 10});
  EXPECT_NEAR(p.clockwiseDegrees, 30, 1e-3);
  EXPECT_NEAR(p.size.x, 20, 1e-4);
}

}  // namespace
}  // namespace sg
