// The views worked out from a level's content: the whole level on any screen shape, the slingshot's
// view, and a followed ball that the widest view cannot show together with the structures.

#include <gtest/gtest.h>

#include "game/camera/ShotFraming.h"

namespace sg {
namespace {

// A level 22 m wide standing on y = -5, its slingshot and queue in the left 4 m.
ShotFraming levelOn(float aspect) {
  ShotFraming f;
  f.level = {{-12, -5}, {10, 1}};
  f.slingshot = {{-12, -5}, {-7, -1}};
  f.aspect = aspect;
  return f;
}

bool shows(const CameraView& view, float aspect, const WorldRect& rect) {
  const float slack = 1e-4f;
  return view.centre.x - view.halfWidth(aspect) <= rect.min.x + slack &&
         view.centre.x + view.halfWidth(aspect) >= rect.max.x - slack &&
         view.centre.y - view.size <= rect.min.y + slack && view.centre.y + view.size >= rect.max.y - slack;
}

TEST(ShotFramingTest, TheWholeLevelFitsEveryScreenShapeAndStandsOnItsBottom) {
  for (float aspect : {4.0f / 3, 16.0f / 9, 21.0f / 9, 720.0f / 1280}) {
    ShotFraming f = levelOn(aspect);
    CameraView view = f.whole();
    EXPECT_TRUE(shows(view, aspect, f.level)) << aspect;
    EXPECT_FLOAT_EQ(view.centre.y - view.size, -5) << aspect;
    EXPECT_GE(view.size, f.preferredSize) << aspect;
  }
  EXPECT_NEAR(levelOn(720.0f / 1280).whole().size, 22 / (2 * 720.0f / 1280), 1e-3f) << "portrait fits the width";
  EXPECT_FLOAT_EQ(levelOn(3).whole().size, 6) << "a short wide level on a wide screen: the preferred size";
}

TEST(ShotFramingTest, TheSlingshotsViewIsTheWholeLevelOnlyUpToItsSize) {
  for (float aspect : {21.0f / 9, 4.0f / 3}) {
    ShotFraming f = levelOn(aspect);
    EXPECT_EQ(f.atSlingshot().centre, f.whole().centre) << aspect;
  }
  ShotFraming square = levelOn(4.0f / 3);
  square.level.max.x = 30;  // 42 m wide: far more than the slingshot's view shows
  CameraView view = square.atSlingshot();
  EXPECT_FLOAT_EQ(view.size, square.preferredSize * 4 / 3) << "a 4:3 screen shows the width of a 16:9 one";
  EXPECT_TRUE(shows(view, square.aspect, square.slingshot));
  EXPECT_FLOAT_EQ(view.centre.x - view.halfWidth(square.aspect), -12) << "the slingshot at the left edge";
}

TEST(ShotFramingTest, AFollowedBallStaysInViewWhenTheStructuresDoNotFitWithIt) {
  ShotFraming f = levelOn(16.0f / 9);
  WorldRect ball = WorldRect::around({-30, 8}, 1);
  WorldRect targets{{5, -5}, {10, 0}};
  CameraView view = f.following(ball, targets, 7);
  EXPECT_FLOAT_EQ(view.size, 7);
  EXPECT_TRUE(shows(view, f.aspect, ball));
  CameraView roomy = f.following(WorldRect::around({2, -2}, 1), targets, 20);
  EXPECT_TRUE(shows(roomy, f.aspect, targets)) << "with room, the structures are in view too";
}

}  // namespace
}  // namespace sg
