// The shape made directly from a Box2D-safe polygon is the one b2PolygonShape::Set makes of it.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "engine/geometry/Box2DSafe.h"
#include "engine/physics/SafePolygonShape.h"

namespace sg {
namespace {

using geometry::Point;
using geometry::Polygon;

// Same count, points, normals, centroid and radius, compared as bytes.
void expectSetsShape(const Polygon& polygon) {
  ASSERT_TRUE(geometry::isBox2DSafe(polygon));
  std::vector<b2Vec2> vertices;
  for (Point p : polygon) vertices.emplace_back(p.x, p.y);
  b2PolygonShape bySet, direct;
  bySet.Set(vertices.data(), static_cast<int32>(vertices.size()));
  setSafePolygon(direct, polygon);
  ASSERT_EQ(direct.m_count, bySet.m_count);
  const auto bytes = sizeof(b2Vec2) * std::size_t(bySet.m_count);
  EXPECT_EQ(std::memcmp(direct.m_vertices, bySet.m_vertices, bytes), 0) << "points";
  EXPECT_EQ(std::memcmp(direct.m_normals, bySet.m_normals, bytes), 0) << "normals";
  EXPECT_EQ(std::memcmp(&direct.m_centroid, &bySet.m_centroid, sizeof(b2Vec2)), 0) << "centroid";
  EXPECT_EQ(direct.m_radius, bySet.m_radius);
}

TEST(SafePolygonShape, MatchesSetOnShapesWithTiesAndFarFromTheOrigin) {
  const std::vector<Polygon> polygons = {
      {{-0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {-0.5f, 1}},  // two rightmost points: the lower comes first
      {{0.5f, 1}, {-0.5f, 1}, {-0.5f, -1}, {0.5f, -1}},  // the same box from another point
      {{0, 0}, {1, 0}, {0, 1}},
      {{1e3f, 2e3f}, {1e3f + 0.3f, 2e3f + 0.01f}, {1e3f + 0.25f, 2e3f + 0.2f}, {1e3f - 0.1f, 2e3f + 0.15f}},
      {{0.012f, -0.4f}, {0.31f, -0.38f}, {0.33f, 0.07f}, {0.1f, 0.29f}, {-0.2f, 0.21f}, {-0.24f, -0.15f}},
  };
  for (const Polygon& polygon : polygons) expectSetsShape(polygon);
}

// Points at sorted random angles on a random ellipse make a strictly convex counter-clockwise
// polygon; those that pass isBox2DSafe are compared.
TEST(SafePolygonShape, MatchesSetOnRandomSafePolygons) {
  std::mt19937 random(2026);
  std::uniform_real_distribution<float> unit(0, 1);
  int compared = 0;
  while (compared < 2000) {
    const auto count = 3 + std::size_t(random() % 6);
    std::vector<float> angles(count);
    for (float& a : angles) a = unit(random) * 2 * std::numbers::pi_v<float>;
    std::sort(angles.begin(), angles.end());
    const float size = std::pow(10.0f, 3 * unit(random) - 2), aspect = 0.2f + unit(random);
    const Point centre{100 * unit(random) - 50, 100 * unit(random) - 50};
    Polygon polygon;
    for (float a : angles) polygon.push_back({centre.x + size * std::cos(a), centre.y + aspect * size * std::sin(a)});
    std::rotate(polygon.begin(), polygon.begin() + std::ptrdiff_t(random() % count), polygon.end());
    if (!geometry::isBox2DSafe(polygon)) continue;
    expectSetsShape(polygon);
    ++compared;
  }
}

}  // namespace
}  // namespace sg
