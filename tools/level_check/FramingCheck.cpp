/*
 * Starts the level afresh for each window shape, runs one frame and projects the balls, bottles
 * and slingshot through the main camera onto the screen. An object is judged by its position and a
 * fixed margin around it, not by its drawn size. The main camera is looked up again for each
 * shape, because each run loads its own scene.
 */
#include "tools/level_check/FramingCheck.h"

#include <algorithm>

#include "engine/render/CanvasLayout.h"
#include "game/platform/drawing.h"
#include "tools/level_solver/LevelRun.h"

namespace sg {

namespace {

struct ScreenRect {
  Vec2 low, high;
  bool contains(Vec2 p) const { return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y; }
};

ScreenRect pauseButton(Engine& engine) {
  CanvasLayout layout;
  layout.build(engine.world(), engine.screenWidth(), engine.screenHeight());
  for (const UiElement& e : layout.elements())
    if (e.object->name() == "PauseButton") {
      // If the transform flips an axis, the corners swap sides, so low and high are sorted here;
      // contains() rejects every point when low exceeds high.
      Vec2 a = e.toScreen.apply(e.min), b = e.toScreen.apply(e.max);
      return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
  return {{1, 1}, {0, 0}};  // no pause button: nothing lies under it
}

std::string problemWith(const Camera& camera, Engine& engine, const GameObject& object) {
  // The margin is in world units: an object at (2, 1) is tested with the corners (1.5, 0.5) and
  // (2.5, 1.5).
  Vec3 margin{FramingCheck::Clearance, FramingCheck::Clearance, 0};
  Vec3 low = camera.worldToScreenPoint(object.position() - margin);
  Vec3 high = camera.worldToScreenPoint(object.position() + margin);
  if (low.x < 0 || low.y < 0 || high.x > engine.screenWidth() || high.y > engine.screenHeight())
    return object.name() + " is not wholly on the screen";
  if (object.tag() == "Bird" && pauseButton(engine).contains(camera.worldToScreenPoint(object.position()).xy()))
    return object.name() + " lies under the pause button";
  return "";
}

}  // namespace

std::vector<std::string> FramingCheck::problems(const std::filesystem::path& content, int level, std::uint64_t seed) {
  std::vector<std::string> found;
  for (Shape shape : Shapes) {
    LevelRun run(content, level, seed, shape.width, shape.height);
    run.frames(1);
    Ref<Camera> camera = Camera::main();
    if (!camera) return {"the level has no main camera"};
    std::vector<Ref<GameObject>> shown = run.birds();
    for (const Ref<GameObject>& bottle : run.bottles()) shown.push_back(bottle);
    shown.push_back(run.slingshot());
    std::string where = " in the start frame at " + std::to_string(shape.width) + "x" + std::to_string(shape.height);
    for (const Ref<GameObject>& object : shown)
      if (std::string problem = problemWith(*camera, run.engine(), *object); !problem.empty())
        found.push_back(problem + where);
  }
  return found;
}

}  // namespace sg
