#pragma once
// The UI canvas laid out for one screen size. A canvas scales its reference
// resolution to the screen like a canvas scaler: the scale is the width ratio
// and the height ratio blended in log space by matchWidthOrHeight. Each element
// under it has a frame in reference pixels whose origin is its pivot point:
// the origin sits at `anchor` in the parent's rectangle plus the local
// position, and the object's rotation and scale (times its animation's) turn
// and stretch it about that point. An object without a RectTransform covers its
// parent's rectangle. Canvases draw by sortingOrder, then creation order; the
// elements of one canvas parent first, then children in order.

#include <vector>

#include "engine/core/World.h"
#include "engine/render/Affine2D.h"
#include "game/platform/drawing.h"

namespace sg {

struct UiElement {
  GameObject* object = nullptr;
  Affine2D toScreen;      ///< element frame (reference pixels) to screen pixels, bottom-left origin
  Vec2 min, max;          ///< the element's rectangle in its frame
  float alpha = 1;        ///< its animation's alpha
  float canvasScale = 1;  ///< screen pixels per reference pixel
};

class CanvasLayout {
 public:
  /// The canvas scale for a `width`×`height` screen.
  static float scaleFor(const Canvas& canvas, int width, int height);

  /// Lays out every active canvas of `world` (canvases inside another canvas belong to it).
  void build(const World& world, int width, int height);
  /// Every active element in drawing order, back to front.
  const std::vector<UiElement>& elements() const { return elements_; }
  /// The front-most element under `screen` (pixels, bottom-left origin) that takes pointer
  /// presses: one with an enabled Image, Text or Button. nullptr over none.
  const UiElement* hit(Vec2 screen) const;

 private:
  void place(GameObject& object, const UiElement& parent);

  std::vector<UiElement> elements_;
};

}  // namespace sg
