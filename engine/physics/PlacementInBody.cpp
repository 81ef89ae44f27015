#include "engine/physics/PlacementInBody.h"

#include <cmath>
#include <numbers>

namespace sg {

PlacementInBody PlacementInBody::of(const GameObject& object, const GameObject& carrier) {
  Vec3 scale = object.lossyScale();
  if (&object == &carrier) return {{}, 0, {scale.x, scale.y}};
  // The same model the transforms use: a child sits at its parent's transformPoint(localPosition).
  PlacementInBody parent = of(*object.parent(), carrier);
  return {parent.apply(object.localPosition().xy()), parent.degrees + object.localRotation(), {scale.x, scale.y}};
}

Vec2 PlacementInBody::apply(Vec2 point) const {
  float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(radians), s = std::sin(radians);
  Vec2 p{point.x * scale.x, point.y * scale.y};
  return {position.x + c * p.x - s * p.y, position.y + s * p.x + c * p.y};
}

}  // namespace sg
