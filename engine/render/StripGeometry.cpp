/*
 * Turns a polyline into vertices and triangle indices: near-duplicate points are dropped, each
 * kept point gets a vertex on either side along its corner's bisector, and each pair of neighbours
 * is joined by two triangles.
 */
#include "engine/render/StripGeometry.h"

#include <algorithm>

namespace sg {

namespace {
constexpr float kMinimumStep = 0.01f;  // pixels
constexpr float kMitreLimit = 2.0f;    // times the half-width

// Divides by the length, so the two points must differ; build ensures that by filtering into
// distinct_ first.
Vec2 normalOf(Vec2 from, Vec2 to) {
  Vec2 d = to - from;
  float length = d.magnitude();
  return {-d.y / length, d.x / length};
}

SDL_Vertex vertexAt(Vec2 p, SDL_Color color) { return {{p.x, p.y}, color, {0, 0}}; }
}  // namespace

void StripGeometry::build(const std::vector<StripPoint>& points) {
  distinct_.clear();
  vertices_.clear();
  indices_.clear();
  for (const StripPoint& p : points)
    if (distinct_.empty() || (p.position - distinct_.back().position).magnitude() >= kMinimumStep)
      distinct_.push_back(p);
  const int count = static_cast<int>(distinct_.size());
  if (count < 2) return;
  for (int i = 0; i < count; ++i) {
    Vec2 p = distinct_[i].position;
    Vec2 before = i > 0 ? normalOf(distinct_[i - 1].position, p) : normalOf(p, distinct_[i + 1].position);
    Vec2 after = i + 1 < count ? normalOf(p, distinct_[i + 1].position) : before;
    Vec2 sum = before + after;
    // A full reversal has no bisector; the segment's own normal serves.
    Vec2 mitre = sum.magnitude() > 1e-4f ? sum / sum.magnitude() : after;
    // Reaching halfWidth / cosine along the bisector keeps the edges parallel to the segments: a
    // 90 degree turn gives cosine 0.707 and a reach of 1.41 half-widths. Past 120 degrees the
    // floor of 0.5 holds it at 2.
    float cosine = mitre.x * after.x + mitre.y * after.y;
    float reach = distinct_[i].halfWidth / std::max(cosine, 1 / kMitreLimit);
    vertices_.push_back(vertexAt(p + mitre * reach, distinct_[i].color));
    vertices_.push_back(vertexAt(p - mitre * reach, distinct_[i].color));
  }
  for (int i = 0; i + 1 < count; ++i) {
    int a = 2 * i;
    // Point i owns vertices 2i and 2i + 1, so segment 1 adds 2, 3, 4 and 3, 5, 4.
    indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
}

}  // namespace sg
