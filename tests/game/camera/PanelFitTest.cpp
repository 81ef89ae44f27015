// The pause panel and the outcome panels stay whole on every window shape the game supports. (That
// each level's start frame shows its slingshot, balls and bottles is the level check's.)

#include "engine/render/CanvasLayout.h"
#include "tests/game/camera/CameraFixture.h"

namespace sg {
namespace {

struct WindowShape {
  int width, height;
};

constexpr WindowShape Shapes[] = {{800, 600}, {1280, 720}, {1920, 1080}, {2560, 1080}, {720, 1280}};

class PanelFitTest : public CameraFixture {};

// The panels come from the shared play part, so one level shows them for all.
TEST_F(PanelFitTest, ThePausePanelAndTheOutcomePanelsStayWholeOnEveryWindowShape) {
  for (WindowShape shape : Shapes) {
    engine.reset();
    load("1");
    engine->setScreenSize(shape.width, shape.height);
    frames(1);
    for (const char* name : {"PausePanel", "WinPanel", "LossPanel"}) {
      object(std::string("Canvas/") + name)->setActive(true);
      CanvasLayout layout;
      layout.build(engine->world(), shape.width, shape.height);
      for (const UiElement& e : layout.elements()) {
        Vec2 a = e.toScreen.apply(e.min), b = e.toScreen.apply(e.max);
        bool inside = std::min(a.x, b.x) >= 0 && std::min(a.y, b.y) >= 0 && std::max(a.x, b.x) <= shape.width &&
                      std::max(a.y, b.y) <= shape.height;
        EXPECT_TRUE(inside) << e.object->name() << " of " << name << " at " << shape.width << "x" << shape.height;
      }
      object(std::string("Canvas/") + name)->setActive(false);
    }
  }
}

}  // namespace
}  // namespace sg
