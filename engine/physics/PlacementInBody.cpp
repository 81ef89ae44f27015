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

PlacementInBody::Turn PlacementInBody::turn() const {
  // No turn (nearly every collider, every fragment): cos(+0) and sin(+0), without the calls.
  if (degrees == 0 && !std::signbit(degrees)) return {1, 0};
  float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  return {std::cos(radians), std::sin(radians)};
}

Vec2 PlacementInBody::apply(Vec2 point) const { return apply(point, turn()); }

Vec2 PlacementInBody::apply(Vec2 point, Turn turn) const {
  float c = turn.cos, s = turn.sin;
  Vec2 p{point.x * scale.x, point.y * scale.y};
  return {position.x + c * p.x - s * p.y, position.y + s * p.x + c * p.y};
}

}  // namespace sg
