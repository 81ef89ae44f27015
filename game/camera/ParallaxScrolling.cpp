/*
 * Shifts a layer by a share of the camera's x movement since the previous frame, measured from the
 * position stored in start().
 */
#include "game/camera/ParallaxScrolling.h"

#include "game/platform/log.h"

namespace sg {

void ParallaxScrolling::start() {
  camera = Camera::main();
  previousCameraTransform = camera->gameObject().position();
  if (ParallaxFactor == 0)
    Log::write("ParallaxScrolling on " + gameObject().name() + ": ParallaxFactor 0, the layer stays put");
}

void ParallaxScrolling::update() {
  if (ParallaxFactor == 0) return;
  Vec3 now = camera->gameObject().position();
  Vec3 d = now - previousCameraTransform;
  // With factor 4, a camera step of 2 moves the layer 0.5.
  if (d.x != 0) gameObject().setPosition(gameObject().position() + Vec3{d.x / ParallaxFactor, 0, 0});
  previousCameraTransform = now;
}

}  // namespace sg
