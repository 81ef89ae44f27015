#pragma once
// Where a point of a source object's own frame falls on its texture. A sprite is drawn centred on
// its object, so u and v are affine in x and y; a piece's mesh keeps that map, so a piece cut again
// recovers it from three of its vertices.

#include <optional>
#include <vector>

#include "game/platform/scene.h"

namespace sg {

class FragmentUvMap {
 public:
  /// The map of a sprite `worldSize` metres large drawn centred on its object (v runs down).
  static FragmentUvMap ofSprite(Vec2 worldSize, bool flipX, bool flipY);
  /// The map a convex mesh's vertices and uvs follow; nothing when it has no three points spanning an area.
  static std::optional<FragmentUvMap> ofMesh(const std::vector<Vec2>& vertices, const std::vector<Vec2>& uvs);

  /// The texture coordinates of `point` (metres, in the source's frame); inline, as every point of
  /// every piece asks.
  Vec2 at(Vec2 point) const {
    return {uRow_.x * point.x + uRow_.y * point.y + u0_, vRow_.x * point.x + vRow_.y * point.y + v0_};
  }

 private:
  // u = uFromX * x + uFromY * y + u0, and likewise v.
  Vec2 uRow_, vRow_;
  float u0_ = 0, v0_ = 0;
};

}  // namespace sg
