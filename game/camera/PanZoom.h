#pragma once
// Pan and zoom for the main camera: a drag with pointer button 0 moves the camera so that the world
// point grabbed stays under the pointer, two fingers or the mouse wheel change its size within
// [zoomOutMin, zoomOutMax], and every frame this object is held inside the rectangle of the four
// limits. Presses that the slingshot or the interface take do not pan: a pull would otherwise drag
// the camera along with the bird and the bird could never be pulled back.

#include "game/platform/drawing.h"
#include "game/platform/scene.h"

namespace sg {

class PanZoom : public Component {
 public:
  /// Size change per pixel of growth in the distance between two fingers.
  static constexpr float PinchSizePerPixel = 0.01f;

  float zoomOutMin = 1;  ///< smallest orthographic size (closest zoom)
  float zoomOutMax = 8;  ///< largest orthographic size (widest view)

  void update() override;
  /// In the level editor only: the limits as a red rectangle.
  void onGUI() override;

  /// `position` with x and y held inside the limits, as the per-frame step holds this object.
  Vec3 clampToLimits(Vec3 position) const;
  /// `size` held inside [zoomOutMin, zoomOutMax].
  float clampSize(float size) const;

 private:
  friend struct CameraComponents;
  void zoom(Camera* camera, float increment);
  void pinchOrDrag(Camera& camera);

  Vec3 touchStart;
  float leftlimit = 0;
  float rightlimit = 0;
  float bottomlimit = 0;
  float toplimit = 0;
  bool pressTakenElsewhere_ = false;  // the press that grabbed is the slingshot's or the interface's
};

}  // namespace sg
