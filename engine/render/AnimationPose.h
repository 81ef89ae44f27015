#pragma once

#include "game/platform/drawing.h"

namespace sg {

/// What an object's Animation adds to its drawing this frame: a scale and a rotation on top of
/// its transform, and an alpha multiplying its tint. An object that is not animated is at rest.
struct AnimationPose {
  Vec3 scale{1, 1, 1};
  float rotation = 0;  ///< degrees, counter-clockwise
  float alpha = 1;

  /// The pose of `object`'s first enabled Animation (the renderer and the UI hit test read it).
  static AnimationPose of(const GameObject& object);
  /// `animation`'s keys eased linearly at its elapsed time; at rest before it was ever played.
  static AnimationPose sample(const Animation& animation);
};

}  // namespace sg
