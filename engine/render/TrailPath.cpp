/*
 * Ages and extends a trail's points, and fades them linearly with age.
 */
#include "engine/render/TrailPath.h"

#include <algorithm>

namespace sg::TrailPath {

void advance(TrailRenderer& trail, Vec2 position, float now) {
  // Expired points go first, so they cannot block the new one by being near.
  std::erase_if(trail.points, [&](const TrailRenderer::Point& p) { return now - p.born > trail.time; });
  if (trail.points.empty() || (position - trail.points.back().position).magnitude() >= kMinimumSpacing)
    trail.points.push_back({position, now});
}

float strength(const TrailRenderer& trail, float born, float now) {
  if (trail.time <= 0) return 0;
  // With time 2, age 0.5 gives 0.75.
  return std::clamp(1 - (now - born) / trail.time, 0.0f, 1.0f);
}

}  // namespace sg::TrailPath
