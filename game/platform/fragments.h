#pragma once
// The fragment generator: cuts a sprite object into pieces that become physics objects.
//
// The source has a rigid body, a sprite renderer (or, when a piece is cut
// again, a mesh renderer) and a polygon collider (or a box collider). Each cut
// returns new active top-level objects, one per final piece, named the source's
// name + " piece", on the default tag and layer, placed so that together they
// cover the source's picture exactly, each drawn by a MeshRenderer showing its
// part of the sprite, with a PolygonCollider2D on its outline and a dynamic
// Rigidbody2D moving at the source's velocity. The source is left as it was.
// Extra cut points are scattered at random within the source's bounds using the
// engine's seeded generator; with further passes every piece is cut again with
// one pass fewer and only the last generation is returned.

#include <optional>
#include <string>
#include <vector>

#include "game/platform/scene.h"

namespace sg {

/// The picture the pieces show; none means the source's own sprite.
struct FragmentMaterial {
  std::string sprite;
};

namespace FragmentGenerator {
/// Delaunay triangles of the outline's points and `extraPoints` random points, clipped to the outline.
std::vector<Ref<GameObject>> triangleCut(const Ref<GameObject>& source, int extraPoints, int furtherPasses,
                                         const std::optional<FragmentMaterial>& material = std::nullopt);
/// Voronoi cells of the same points, clipped to the outline.
std::vector<Ref<GameObject>> voronoiCut(const Ref<GameObject>& source, int extraPoints, int furtherPasses,
                                        const std::optional<FragmentMaterial>& material = std::nullopt);
}  // namespace FragmentGenerator

}  // namespace sg
