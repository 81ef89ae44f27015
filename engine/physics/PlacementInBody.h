#pragma once
// Where a collider's own frame sits inside the frame of the body that carries it.
//
// Built from local transforms only (never from world positions), so a body that
// moves leaves its colliders' placement bit for bit the same: a changed placement
// always means game code changed something, and only then are fixtures rebuilt.

#include "game/platform/scene.h"

namespace sg {

struct PlacementInBody {
  Vec2 position;
  float degrees = 0;
  Vec2 scale{1, 1};

  /// The cosine and sine of `degrees`, worked out once for all the points of an outline.
  struct Turn {
    float cos = 1, sin = 0;
  };

  /// The placement of `object`'s frame in the body frame of `carrier`, an ancestor or `object` itself.
  static PlacementInBody of(const GameObject& object, const GameObject& carrier);
  /// A point of the collider's frame in the body frame (metres).
  Vec2 apply(Vec2 point) const;
  /// The same with the turn worked out beforehand: apply(point, turn()) == apply(point).
  Turn turn() const;
  Vec2 apply(Vec2 point, Turn turn) const;
  friend bool operator==(const PlacementInBody&, const PlacementInBody&) = default;
};

}  // namespace sg
