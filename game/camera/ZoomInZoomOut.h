#pragma once
// A second, simpler pinch zoom for the camera on its own object: two fingers change the size by
// how fast they move against each other, the size is held within [4, 5] every frame, and a text
// shows "Camera size " and the size. Its fixed range overrides any other zoom bounds on the same
// camera, so levels do not carry it; the "pinch" sample scene does.

#include "game/platform/drawing.h"
#include "game/platform/scene.h"

namespace sg {

class ZoomInZoomOut : public Component {
 public:
  static constexpr float SmallestSize = 4;
  static constexpr float LargestSize = 5;

  void start() override;
  void update() override;

 private:
  friend struct CameraComponents;
  void pinch();

  Ref<Camera> mainCamera;
  float touchesPrevPosDifference = 0;
  float touchesCurPosDifference = 0;
  float zoomModifier = 0;
  Vec2 firstTouchPrevPos;
  Vec2 secondTouchPrevPos;
  float zoomModifierSpeed = 0.1f;
  Ref<Text> text;
};

}  // namespace sg
