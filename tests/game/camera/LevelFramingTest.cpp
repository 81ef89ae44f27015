// Every level in the scene list, on every window shape the game supports, shows in its start frame
// the slingshot, every ball and every bottle, and no ball lies under the pause button.

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/CanvasLayout.h"
#include "tests/game/camera/CameraFixture.h"

namespace sg {
namespace {

struct WindowShape {
  int width, height;
};

constexpr WindowShape Shapes[] = {{800, 600}, {1280, 720}, {2560, 1080}, {720, 1280}};
/// How far inside the screen's edges each object's position must lie.
constexpr float Clearance = 0.5f;

std::vector<std::string> levelNames() {
  std::ifstream in(std::string(SLINGSHOT_CONTENT_DIR) + "/scenes/index.json");
  std::vector<std::string> names = nlohmann::json::parse(in, nullptr, true, true)["scenes"];
  std::erase(names, "menu");
  return names;
}

class LevelFramingTest : public CameraFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  /// The screen rectangle of the pause button: lower-left and upper-right corners.
  std::pair<Vec2, Vec2> pauseButton() const {
    CanvasLayout layout;
    layout.build(engine->world(), engine->screenWidth(), engine->screenHeight());
    for (const UiElement& e : layout.elements())
      if (e.object->name() == "PauseButton") return {e.toScreen.apply(e.min), e.toScreen.apply(e.max)};
    return {};
  }
  std::string problemWith(const GameObject& object) const {
    Vec3 low = camera().worldToScreenPoint(object.position() - Vec3{Clearance, Clearance, 0});
    Vec3 high = camera().worldToScreenPoint(object.position() + Vec3{Clearance, Clearance, 0});
    if (low.x < 0 || low.y < 0 || high.x > engine->screenWidth() || high.y > engine->screenHeight())
      return object.name() + " is not wholly on the screen";
    if (object.tag() == "Bird") {
      auto [a, b] = pauseButton();
      Vec3 at = camera().worldToScreenPoint(object.position());
      if (at.x >= std::min(a.x, b.x) && at.x <= std::max(a.x, b.x) && at.y >= std::min(a.y, b.y) &&
          at.y <= std::max(a.y, b.y))
        return object.name() + " lies under the pause button";
    }
    return "";
  }
};

TEST_P(LevelFramingTest, TheStartFrameShowsTheSlingshotEveryBallAndEveryBottle) {
  for (WindowShape shape : Shapes) {
    engine.reset();
    load(GetParam());
    engine->setScreenSize(shape.width, shape.height);
    frames(1);
    std::vector<Ref<GameObject>> shown = Scene::findWithTag("Bird");
    for (const Ref<GameObject>& pig : Scene::findWithTag("Pig")) shown.push_back(pig);
    shown.push_back(object("Slingshot"));
    for (const Ref<GameObject>& o : shown) {
      std::string problem = problemWith(*o);
      EXPECT_EQ(problem, "") << "level " << GetParam() << " at " << shape.width << "x" << shape.height;
    }
  }
}

// The panels come from the shared play part, so one level shows them for all.
TEST_F(LevelFramingTest, ThePausePanelAndTheOutcomePanelsStayWholeOnEveryWindowShape) {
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

INSTANTIATE_TEST_SUITE_P(Levels, LevelFramingTest, ::testing::ValuesIn(levelNames()),
                         [](const auto& info) { return "Level" + info.param; });

}  // namespace
}  // namespace sg
