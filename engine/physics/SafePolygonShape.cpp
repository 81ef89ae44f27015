#include "engine/physics/SafePolygonShape.h"

namespace sg {

namespace {
// Set's first point: the one with the greatest x, and of those the one with the least y.
std::size_t rightmost(std::span<const geometry::Point> polygon) {
  std::size_t first = 0;
  for (std::size_t i = 1; i < polygon.size(); ++i) {
    const geometry::Point p = polygon[i], q = polygon[first];
    if (p.x > q.x || (p.x == q.x && p.y < q.y)) first = i;
  }
  return first;
}

// Box2D's centroid of a convex polygon: a fan from the first point, each triangle's centre
// weighted by its area.
b2Vec2 centroid(const b2Vec2* vertices, int32 count) {
  b2Vec2 sum(0.0f, 0.0f);
  float area = 0.0f;
  const b2Vec2 origin = vertices[0];
  const float inv3 = 1.0f / 3.0f;
  for (int32 i = 0; i < count; ++i) {
    const b2Vec2 p1 = vertices[0] - origin;
    const b2Vec2 p2 = vertices[i] - origin;
    const b2Vec2 p3 = i + 1 < count ? vertices[i + 1] - origin : vertices[0] - origin;
    const float triangleArea = 0.5f * b2Cross(p2 - p1, p3 - p1);
    area += triangleArea;
    sum += triangleArea * inv3 * (p1 + p2 + p3);
  }
  sum = (1.0f / area) * sum;
  sum += origin;
  return sum;
}
}  // namespace

void setSafePolygon(b2PolygonShape& shape, std::span<const geometry::Point> polygon) {
  const auto count = static_cast<int32>(polygon.size());
  const std::size_t first = rightmost(polygon);
  for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
    const geometry::Point p = polygon[first + i < n ? first + i : first + i - n];
    shape.m_vertices[i].Set(p.x, p.y);
  }
  for (int32 i = 0; i < count; ++i) {
    const b2Vec2 edge = shape.m_vertices[i + 1 < count ? i + 1 : 0] - shape.m_vertices[i];
    shape.m_normals[i] = b2Cross(edge, 1.0f);
    shape.m_normals[i].Normalize();
  }
  shape.m_count = count;
  shape.m_centroid = centroid(shape.m_vertices, count);
}

}  // namespace sg
