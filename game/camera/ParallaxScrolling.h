#pragma once
// A backdrop layer that follows the main camera sideways by the camera's movement divided by
// ParallaxFactor: 1 keeps the layer still on the screen (the far sky), larger factors move it
// more like the foreground, a negative one against the camera. Vertical movement is not followed.

#include "game/platform/drawing.h"
#include "game/platform/scene.h"

namespace sg {

class ParallaxScrolling : public Component {
 public:
  float ParallaxFactor = 0;  ///< divisor of the camera's horizontal movement; never 0

  void start() override;
  void update() override;

 private:
  friend struct CameraComponents;
  Ref<Camera> camera;
  Vec3 previousCameraTransform;
};

}  // namespace sg
