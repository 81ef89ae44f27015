/*
 * Turns drags, pinches and the wheel into movement and size of the main camera, then holds this
 * component's own object inside the limit rectangle. Each update records a new press, applies the
 * pinch or the drag, then the wheel, and clamps the position last, so a drag that overshoots is
 * pulled back in the same frame.
 */
#include "game/camera/PanZoom.h"

#include "game/camera/ClampLowFirst.h"
#include "game/camera/PressOwner.h"
#include "game/platform/drawing.h"
#include "game/platform/input.h"
#include "game/world/LevelEditor.h"

namespace sg {

namespace {

constexpr Color LimitsColor{1, 0, 0, 1};

Vec3 pointerInWorld(const Camera& camera) {
  Vec3 pointer = Input::mousePosition();
  return camera.screenToWorldPoint({pointer.x, pointer.y, 0});
}

}  // namespace

void PanZoom::update() {
  // Asked once: nothing this frame's step does can change which camera is the main one.
  Camera* camera = Camera::mainNow();
  if (camera && Input::getMouseButtonDown(Input::PrimaryButton)) {
    touchStart = pointerInWorld(*camera);
    // Asked only when the press goes down and kept until the next one, so a press that began as a
    // pull cannot turn into a pan when the slingshot's state changes under it.
    pressTakenElsewhere_ = PressOwner::takenElsewhere();
  }
  if (camera) pinchOrDrag(*camera);
  zoom(camera, Input::mouseScrollDelta().y);
  Vec3 here = gameObject().position(), held = clampToLimits(here);
  if (held != here) gameObject().setPosition(held);
}

void PanZoom::pinchOrDrag(Camera& camera) {
  if (Input::touchCount() == 2) {
    Touch first = Input::getTouch(0), second = Input::getTouch(1);
    float previous = ((first.position - first.deltaPosition) - (second.position - second.deltaPosition)).magnitude();
    float current = (first.position - second.position).magnitude();
    // Fingers that spread from 200 to 250 pixels apart give an increment of 0.5, so size 5 becomes
    // 4.5.
    zoom(&camera, (current - previous) * PinchSizePerPixel);
  } else if (Input::getMouseButton(Input::PrimaryButton) && !pressTakenElsewhere_) {
    // touchStart stays fixed through the drag because the camera's move cancels the difference:
    // grabbed at x = 3 with the pointer now over 5, the camera moves by -2 and the pointer is over
    // 3 again.
    Vec3 d = touchStart - pointerInWorld(camera);
    GameObject& cameraObject = camera.gameObject();
    cameraObject.setPosition(cameraObject.position() + d);
  }
}

void PanZoom::zoom(Camera* camera, float increment) {
  // A positive increment zooms in. An increment of 0 still clamps, so the size is held in its
  // range on frames without input.
  if (camera) camera->orthographicSize = clampSize(camera->orthographicSize - increment);
}

Vec3 PanZoom::clampToLimits(Vec3 position) const {
  return {clampLowFirst(position.x, leftlimit, rightlimit), clampLowFirst(position.y, bottomlimit, toplimit),
          position.z};
}

float PanZoom::clampSize(float size) const { return clampLowFirst(size, zoomOutMin, zoomOutMax); }

void PanZoom::onGUI() {
  if (!LevelEditor::isRunning()) return;
  float z = gameObject().position().z;
  Vec3 topLeft{leftlimit, toplimit, z}, topRight{rightlimit, toplimit, z};
  Vec3 bottomRight{rightlimit, bottomlimit, z}, bottomLeft{leftlimit, bottomlimit, z};
  Gizmos::drawLine(topLeft, topRight, LimitsColor);
  Gizmos::drawLine(topRight, bottomRight, LimitsColor);
  Gizmos::drawLine(bottomRight, bottomLeft, LimitsColor);
  Gizmos::drawLine(bottomLeft, topLeft, LimitsColor);
}

}  // namespace sg
