// The UI canvas: its scale for a screen size, and where anchors, pivots and turns put elements.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/CanvasLayout.h"
#include "tests/engine/render/RenderFixture.h"

namespace sg {
namespace {

// Builds a small UI tree, lays it out for a chosen screen size and compares the resulting
// rectangles with positions worked out by hand. An element's min and max are in its own frame, and
// toScreen carries them to screen pixels with y running up. The scale rule is tested apart from
// the layout, through scaleFor.
class CanvasLayoutTest : public RenderFixture {
 protected:
  // Rebuilds the whole layout, then finds the element by its object's address. The reference
  // points into the layout's own elements, so don't hold it across another call.
  const UiElement& laidOut(const GameObject& object) {
    layout.build(engine.world(), engine.screenWidth(), engine.screenHeight());
    for (const UiElement& e : layout.elements())
      if (e.object == &object) return e;
    throw std::runtime_error("not laid out: " + object.name());
  }
  CanvasLayout layout;
};

TEST_F(CanvasLayoutTest, ScaleBlendsWidthAndHeightRatios) {
  Canvas& canvas = add<Canvas>(object("Canvas"));  // reference 1280x720
  struct Case {
    int width, height;
    float match, scale;
  };
  // At 2560x720 the ratios are 2 and 1. An even match gives their geometric mean, sqrt(2 * 1), not
  // the average 1.5.
  for (Case c : {Case{1280, 720, 0.5f, 1}, Case{2560, 1440, 0.5f, 2}, Case{2560, 720, 0, 2}, Case{2560, 720, 1, 1},
                 Case{2560, 720, 0.5f, std::sqrt(2.0f)}, Case{640, 720, 1, 1}}) {
    canvas.matchWidthOrHeight = c.match;
    EXPECT_FLOAT_EQ(CanvasLayout::scaleFor(canvas, c.width, c.height), c.scale)
        << c.width << "x" << c.height << " match " << c.match;
  }
}

TEST_F(CanvasLayoutTest, AnchorAndPivotPlaceTheRectangle) {
  engine.setScreenSize(800, 600);
  GameObject& ui = canvas();
  GameObject& corner = element(ui, "corner", {-10, -20}, {100, 50});
  auto rect = corner.getComponent<RectTransform>();
  rect->anchor = {1, 1};
  rect->pivot = {1, 1};
  const UiElement& e = laidOut(corner);
  // The pivot sits at (800 - 10, 600 - 20) = (790, 580), and the size of 100x50 reaches left and
  // down from there.
  Vec2 topRight = e.toScreen.apply(e.max), bottomLeft = e.toScreen.apply(e.min);
  EXPECT_EQ(topRight, (Vec2{790, 580}));
  EXPECT_EQ(bottomLeft, (Vec2{690, 530}));
}

TEST_F(CanvasLayoutTest, ChildrenTurnAndScaleWithTheirParent) {
  engine.setScreenSize(800, 600);
  GameObject& panel = element(canvas(), "panel", {400, 300}, {200, 100});
  panel.getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  panel.getComponent<RectTransform>()->anchor = {0, 0};
  panel.setLocalRotation(90);
  panel.setLocalScale({2, 2, 1});
  GameObject& badge = element(panel, "badge", {0, 0}, {10, 10});  // at the panel's bottom-left corner
  add<Image>(badge);
  const UiElement& e = laidOut(badge);
  // The panel's corner (-100, -50) from its centre, doubled and turned a quarter: (+100, -200).
  Vec2 at = e.toScreen.apply({0, 0});
  EXPECT_NEAR(at.x, 500, 1e-3);
  EXPECT_NEAR(at.y, 100, 1e-3);
  // This point also lies within the panel's rectangle, x 300..500 and y 100..500, yet the child is
  // the expected hit.
  EXPECT_EQ(layout.hit({495, 110}), &e);  // inside the turned badge (it spans x 480..500, y 100..120)
  EXPECT_EQ(layout.hit({505, 110}), nullptr);
}

}  // namespace
}  // namespace sg
