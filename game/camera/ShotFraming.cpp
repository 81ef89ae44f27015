#include "game/camera/ShotFraming.h"

#include <algorithm>

namespace sg {

float ShotFraming::onThisScreen(float size) const { return size * std::max(1.0f, ReferenceAspect / aspect); }

float ShotFraming::sizeToShow(const WorldRect& rect, float atLeast) const {
  return std::max({atLeast, rect.height() * 0.5f, rect.width() * 0.5f / aspect});
}

CameraView ShotFraming::placed(float size, const WorldRect& must, const WorldRect& prefer) const {
  float halfWidth = size * aspect;
  // The centre that keeps `must` inside: no farther left than its right edge allows, no farther
  // right than its left edge allows. A `must` wider than the view keeps its left part in sight.
  float lowest = must.max.x - halfWidth, highest = must.min.x + halfWidth;
  float x = std::max(std::min(prefer.centre().x, highest), std::min(lowest, highest));
  float y = std::max(level.min.y + size, must.max.y - size);
  return {{x, y}, size};
}

CameraView ShotFraming::whole() const { return placed(sizeToShow(level, onThisScreen(preferredSize)), level, level); }

CameraView ShotFraming::atSlingshot() const {
  CameraView all = whole();
  if (all.size <= onThisScreen(wholeLevelSize)) return all;
  return placed(sizeToShow(slingshot, onThisScreen(preferredSize)), slingshot, level);
}

CameraView ShotFraming::following(const WorldRect& ball, const std::optional<WorldRect>& targets,
                                  float largestSize) const {
  WorldRect wanted = targets ? ball.united(*targets) : ball;
  float size = std::min(sizeToShow(wanted, onThisScreen(preferredSize)), std::max(largestSize, sizeToShow(ball, 0)));
  return placed(size, ball, wanted);
}

}  // namespace sg
