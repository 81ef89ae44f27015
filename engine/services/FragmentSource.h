#pragma once
// What a fragment cut takes from its source object, read once when the cut starts. Outlines are
// in the source's own frame, which is the frame at scale 1 and no rotation: the source's
// transform is only read, never changed, so its body and fixtures are left exactly as they were.

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry/Polygon.h"
#include "engine/services/FragmentUvMap.h"
#include "game/platform/fragments.h"

namespace sg {

struct FragmentSource {
  std::vector<geometry::Polygon> outlineParts;  ///< convex, Box2D-safe, together the collider's outline
  std::string sprite;                           ///< the texture the pieces show
  FragmentUvMap uvMap;
  Color color;
  std::string sortingLayerName;
  std::int32_t sortingOrder = 0;
  float friction = 0, bounciness = 0;
  /// The source body's settings that its pieces take over; none when the source has no body.
  struct Body {
    Vec2 velocity;
    float massPerArea;  ///< kg/m², so that the pieces share the source's mass by area
    float gravityScale, linearDrag, angularDrag;
  };
  std::optional<Body> body;

  /// Reads `source`; throws std::invalid_argument naming it when it has no polygon or box collider,
  /// no sprite or mesh renderer (and no `material`), or an outline that cannot be cut.
  static FragmentSource read(const GameObject& source, const std::optional<FragmentMaterial>& material);
};

}  // namespace sg
