// How the slingshot looks during a pull in a shipped level: the far band behind the ball, the near
// band and the preview over it, the preview leaving from the ball's rim.

#include <algorithm>

#include "engine/render/WorldDrawList.h"
#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

class SlingshotLookTest : public GameFixture {
 protected:
  /// Positions in the world's draw order, back to front, of the renderers on `names`.
  std::vector<std::string> drawOrder(const std::vector<std::string>& names) {
    WorldDrawList list;
    list.collect(engine->world());
    std::vector<std::string> order;
    for (const auto& renderer : list.renderers()) {
      std::string name = std::visit([](auto* r) { return r->gameObject().name(); }, renderer);
      if (std::find(names.begin(), names.end(), name) != names.end()) order.push_back(name);
    }
    return order;
  }
};

TEST_F(SlingshotLookTest, TheBallSitsBetweenTheBandsAndThePreviewStartsAtItsRim) {
  load("1");
  frames(1);
  bringFirstBird();
  frames(1);
  Vec3 rest = slingshot().BirdWaitPosition->position();
  pullTo((rest - Vec3(1.2f, 0.4f)).xy());
  std::string bird = slingshot().BirdToThrow->name();
  // The far arm is the right one (slingshot/back), the near arm the left (slingshot/front).
  EXPECT_EQ(drawOrder({"RightBand", bird, "Front", "LeftBand", "Trajectory"}),
            (std::vector<std::string>{"RightBand", bird, "Front", "LeftBand", "Trajectory"}));
  EXPECT_GE(component<LineRenderer>("Slingshot/Trajectory").startGap, 0.25f) << "the ball picture's radius";
}

}  // namespace
}  // namespace sg
