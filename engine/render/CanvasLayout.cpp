/*
 * Flattens the canvas trees into one back-to-front list. Each build starts afresh: it sorts the
 * outermost active canvases, pushes a root element for each, and place recurses through the
 * children, composing every frame onto its parent's. hit walks that list backwards, so what is
 * drawn last is found first. Elements hold plain object pointers, so build must run again once
 * objects change.
 */
#include "engine/render/CanvasLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/AnimationPose.h"

namespace sg {

namespace {
// A Canvas on any ancestor counts, even a disabled one.
bool insideAnotherCanvas(const GameObject& object) {
  for (Ref<GameObject> p = object.parent(); p; p = p->parent())
    if (p->getComponent<Canvas>()) return true;
  return false;
}

template <class T>
bool hasEnabled(const GameObject& object) {
  auto component = object.getComponent<T>();
  return component && component->enabled();
}
}  // namespace

float CanvasLayout::scaleFor(const Canvas& canvas, int width, int height) {
  Vec2 reference = canvas.referenceResolution;
  // Sizes without a usable ratio fall back to 1; build divides by the scale, so it must not be 0.
  if (reference.x <= 0 || reference.y <= 0 || width <= 0 || height <= 0) return 1;
  float byWidth = std::log2(width / reference.x);
  float byHeight = std::log2(height / reference.y);
  float match = std::clamp(canvas.matchWidthOrHeight, 0.0f, 1.0f);
  // An 800×600 reference on a 1600×600 screen gives logs 1 and 0; a match of 0.5 yields 2^0.5,
  // about 1.41.
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void CanvasLayout::build(const World& world, int width, int height) {
  elements_.clear();
  std::vector<Canvas*> canvases;  // creation order until sorted, which keeps it among equals
  for (GameObject* object : world.objects()) {
    auto canvas = object->getComponent<Canvas>();
    if (canvas && canvas->isActiveAndEnabled() && !insideAnotherCanvas(*object)) canvases.push_back(canvas.tryGet());
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* canvas : canvases) {
    float scale = scaleFor(*canvas, width, height);
    // The root rectangle is the screen in reference pixels: 1600 pixels at scale 2 are 800 units
    // wide.
    UiElement root{
        &canvas->gameObject(), Affine2D::scaling(scale, scale), {0, 0}, {width / scale, height / scale}, 1, scale};
    elements_.push_back(root);
    GameObject& object = canvas->gameObject();
    for (int i = 0; i < object.childCount(); ++i)
      if (auto child = object.child(i); child->activeSelf()) place(*child, root);
  }
}

void CanvasLayout::place(GameObject& object, const UiElement& parent) {
  auto rect = object.getComponent<RectTransform>();
  AnimationPose pose = AnimationPose::of(object);
  Vec3 scale = object.localScale();
  Vec2 origin = object.localPosition().xy();
  // Without a RectTransform these parent bounds stay, shifted by the object's local position.
  Vec2 min = parent.min, max = parent.max;
  if (rect) {
    origin = origin + parent.min +
             Vec2{rect->anchor.x * (parent.max.x - parent.min.x), rect->anchor.y * (parent.max.y - parent.min.y)};
    // A pivot of 0.5 on a width of 200 puts the edges at -100 and 100, with the pivot at 0.
    min = {-rect->pivot.x * rect->size.x, -rect->pivot.y * rect->size.y};
    max = min + rect->size;
  }
  // Applied right to left: scale, turn, then move. Another order would turn or stretch the object
  // about a point other than its pivot.
  Affine2D local = Affine2D::translation(origin) * Affine2D::rotation(object.localRotation() + pose.rotation) *
                   Affine2D::scaling(scale.x * pose.scale.x, scale.y * pose.scale.y);
  // Scale and rotation reach the children through toScreen, but alpha is this object's own and is
  // not multiplied by the parent's.
  UiElement element{&object, parent.toScreen * local, min, max, pose.alpha, parent.canvasScale};
  elements_.push_back(element);
  for (int i = 0; i < object.childCount(); ++i)
    if (auto child = object.child(i); child->activeSelf()) place(*child, element);
}

const UiElement* CanvasLayout::hit(Vec2 screen) const {
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    const GameObject& object = *it->object;
    if (!hasEnabled<Image>(object) && !hasEnabled<Text>(object) && !hasEnabled<Button>(object)) continue;
    Vec2 local;
    // Testing in the element's own frame keeps turned elements exact; one scaled to 0 cannot be
    // inverted and is never hit.
    if (it->toScreen.invert(screen, local) && local.x >= it->min.x && local.x <= it->max.x && local.y >= it->min.y &&
        local.y <= it->max.y)
      return &*it;
  }
  return nullptr;
}

}  // namespace sg
