/*
 * Turns a two-finger gesture into a change of the camera's orthographic size, then clamps the size
 * and prints it. update() clamps even without a touch, so a size set elsewhere is pulled back into
 * range too.
 */
#include "game/camera/ZoomInZoomOut.h"

#include <cstdio>
#include <string>

#include "game/camera/ClampLowFirst.h"
#include "game/platform/input.h"

namespace sg {

namespace {

/// Up to seven significant digits, no trailing zeros: 4.5 shows as "4.5", 5 as "5".
std::string generalNumber(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

}  // namespace

void ZoomInZoomOut::start() { mainCamera = getComponent<Camera>(); }

void ZoomInZoomOut::update() {
  if (Input::touchCount() == 2) pinch();
  mainCamera->orthographicSize = clampLowFirst(mainCamera->orthographicSize, SmallestSize, LargestSize);
  text->text = "Camera size " + generalNumber(mainCamera->orthographicSize);
}

void ZoomInZoomOut::pinch() {
  Touch first = Input::getTouch(0), second = Input::getTouch(1);
  // Stepping each finger back by its delta gives the previous gap; a shrinking gap enlarges the
  // view, an equal one changes nothing.
  firstTouchPrevPos = first.position - first.deltaPosition;
  secondTouchPrevPos = second.position - second.deltaPosition;
  touchesPrevPosDifference = (firstTouchPrevPos - secondTouchPrevPos).magnitude();
  touchesCurPosDifference = (first.position - second.position).magnitude();
  // Deltas 4 units apart give 4 * 0.1 = 0.4, so 4.8 becomes 5.2, which update() cuts to 5.
  zoomModifier = (first.deltaPosition - second.deltaPosition).magnitude() * zoomModifierSpeed;
  if (touchesPrevPosDifference > touchesCurPosDifference) mainCamera->orthographicSize += zoomModifier;
  if (touchesPrevPosDifference < touchesCurPosDifference) mainCamera->orthographicSize -= zoomModifier;
}

}  // namespace sg
