#include "engine/input/PixelMapping.h"

namespace sg {

Vec2 PixelMapping::fromWindow(float x, float y) const {
  // A minimised window reports size 0; its events keep window units.
  float scaleX = windowSize.x > 0 ? pixelSize.x / windowSize.x : 1;
  float scaleY = windowSize.y > 0 ? pixelSize.y / windowSize.y : 1;
  return {x * scaleX, pixelSize.y - y * scaleY};
}

Vec2 PixelMapping::fromNormalized(float x, float y) const { return {x * pixelSize.x, (1 - y) * pixelSize.y}; }

}  // namespace sg
