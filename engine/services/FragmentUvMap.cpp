/*
 * Builds the affine map from points to texture coordinates, either from a sprite's size and flips
 * or by solving for it from one triangle of a mesh.
 */
#include "engine/services/FragmentUvMap.h"

#include <cmath>

namespace sg {

namespace {
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

// An unflipped 2 by 1 sprite sends its top right corner (1, 0.5) to (1, 0); flipX makes that u 0.
// Both sides of worldSize must be nonzero.
FragmentUvMap FragmentUvMap::ofSprite(Vec2 worldSize, bool flipX, bool flipY) {
  FragmentUvMap map;
  float uSign = flipX ? -1.0f : 1.0f;
  float vSign = flipY ? 1.0f : -1.0f;
  map.uRow_ = {uSign / worldSize.x, 0};
  map.vRow_ = {0, vSign / worldSize.y};
  map.u0_ = 0.5f;
  map.v0_ = 0.5f;
  return map;
}

std::optional<FragmentUvMap> FragmentUvMap::ofMesh(const std::vector<Vec2>& vertices, const std::vector<Vec2>& uvs) {
  if (vertices.size() < 3 || uvs.size() < vertices.size()) return std::nullopt;
  // The widest fan triangle from vertex 0 gives the best-conditioned solve.
  std::size_t best = 1;
  float bestArea = 0;
  for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
    float area = std::abs(cross(vertices[i] - vertices[0], vertices[i + 1] - vertices[0]));
    if (area > bestArea) bestArea = area, best = i;
  }
  if (!(bestArea > 0)) return std::nullopt;
  Vec2 e1 = vertices[best] - vertices[0], e2 = vertices[best + 1] - vertices[0];
  Vec2 d1 = uvs[best] - uvs[0], d2 = uvs[best + 1] - uvs[0];
  float det = cross(e1, e2);
  FragmentUvMap map;
  // Cramer's rule for the row that takes e1 to d1 and e2 to d2; det is nonzero because the chosen
  // triangle has an area.
  map.uRow_ = {(d1.x * e2.y - d2.x * e1.y) / det, (e1.x * d2.x - e2.x * d1.x) / det};
  map.vRow_ = {(d1.y * e2.y - d2.y * e1.y) / det, (e1.x * d2.y - e2.x * d1.y) / det};
  // The offsets are whatever makes vertex 0 land exactly on its own uv.
  map.u0_ = uvs[0].x - map.uRow_.x * vertices[0].x - map.uRow_.y * vertices[0].y;
  map.v0_ = uvs[0].y - map.vRow_.x * vertices[0].x - map.vRow_.y * vertices[0].y;
  return map;
}

}  // namespace sg
