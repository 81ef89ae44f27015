/*
 * Takes one run that is past its first frame and looks at where the bottles and the slingshot are.
 * Each position goes through the camera's own clamp, and the object passes when it lies near
 * enough to the clamped centre on both axes.
 */
#include "tools/level_check/CameraReachCheck.h"

#include <cmath>
#include <cstdio>

#include "game/camera/PanZoom.h"
#include "game/platform/drawing.h"
#include "tools/level_solver/LevelRun.h"

namespace sg {

std::vector<std::string> CameraReachCheck::problems(LevelRun& run) {
  Ref<Camera> camera = Camera::main();
  Ref<PanZoom> panZoom = camera ? camera->gameObject().getComponent<PanZoom>() : Ref<PanZoom>();
  if (!panZoom) return {"the main camera has no PanZoom, so no camera limits"};
  // With zoomOutMin 3, an object may lie 2.5 from the clamped centre vertically and 3 * 16/9 -
  // 0.5, about 4.83, horizontally.
  float halfHeight = panZoom->zoomOutMin - Clearance;
  float halfWidth = panZoom->zoomOutMin * Aspect - Clearance;
  std::vector<Ref<GameObject>> shown = run.bottles();
  shown.push_back(run.slingshot());
  std::vector<std::string> found;
  for (const Ref<GameObject>& object : shown) {
    Vec3 at = object->position();
    Vec3 nearestCentre = panZoom->clampToLimits(at);
    if (std::abs(at.x - nearestCentre.x) <= halfWidth && std::abs(at.y - nearestCentre.y) <= halfHeight) continue;
    char line[256];
    std::snprintf(line, sizeof line, "%s at (%.2f, %.2f) is out of the camera's reach at its closest zoom (size %.2f)",
                  object->name().c_str(), at.x, at.y, panZoom->zoomOutMin);
    found.emplace_back(line);
  }
  return found;
}

}  // namespace sg
