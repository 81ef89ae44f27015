#pragma once
// One call of the fragment generator: cuts the source's outline, cuts every piece again for each
// further pass, and only then makes scene objects, for the last generation alone. Working on the
// outlines keeps the intermediate pieces from ever becoming objects and bodies that would be
// removed at once; the pieces returned are the same.

#include <optional>
#include <string>
#include <vector>

#include "engine/services/FragmentSource.h"

namespace sg {

class World;

enum class FragmentCut { Triangle, Voronoi };

class FragmentCutter {
 public:
  /// Reads `source` (see FragmentSource::read, which may throw); the source must outlive the cutter.
  FragmentCutter(const GameObject& source, FragmentCut kind, const std::optional<FragmentMaterial>& material);

  /// The pieces of `1 + furtherPasses` cuts with `extraPoints` random points each, as new active
  /// top-level objects, in cut order.
  std::vector<Ref<GameObject>> cut(int extraPoints, int furtherPasses) const;

 private:
  std::vector<geometry::Polygon> cutParts(const std::vector<geometry::Polygon>& parts, int extraPoints) const;
  Ref<GameObject> makePiece(const geometry::Polygon& outline, const std::string& name) const;
  template <class T>
  T& add(GameObject& piece, const ComponentTypeInfo* type) const;

  const GameObject& source_;
  FragmentCut kind_;
  FragmentSource read_;
  // The source's placement, which no piece changes: read once, not once per piece.
  float sourceZ_;
  float sourceRotation_;
  Vec3 sourceScale_;
  // The pieces' world and component types, looked up once for every piece.
  World& world_;
  const ComponentTypeInfo* meshType_;
  const ComponentTypeInfo* colliderType_;
  const ComponentTypeInfo* bodyType_;
};

}  // namespace sg
