#include "engine/render/ScreenMapping.h"

namespace sg {

ScreenMapping ScreenMapping::of(const Camera& camera, int width, int height) {
  // A size of zero or less would divide by zero; such a camera sees a hair's width.
  float size = camera.orthographicSize > 1e-4f ? camera.orthographicSize : 1e-4f;
  return {camera.gameObject().position().xy(), size, width, height};
}

}  // namespace sg
