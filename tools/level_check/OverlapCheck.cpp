/*
 * Gathers every fixture of the level's physics world and compares each pair once. A cheap filter
 * drops the pairs that cannot collide, then Box2D's own collision routines measure how deep the
 * rest lie in each other. Only depths above the tolerance become problem lines.
 */
#include "tools/level_check/OverlapCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/physics/PhysicsWorld.h"
#include "tools/level_check/Box2DObjects.h"
#include "tools/level_solver/LevelRun.h"

namespace sg {

namespace {

bool mayCollide(b2Fixture& a, b2Fixture& b) {
  const b2Body* bodyA = a.GetBody();
  const b2Body* bodyB = b.GetBody();
  if (bodyA == bodyB || a.IsSensor() || b.IsSensor()) return false;
  if (bodyA->GetType() != b2_dynamicBody && bodyB->GetType() != b2_dynamicBody) return false;
  b2ContactFilter filter;
  // Polygons and circles have one child each, so box 0 covers the whole shape. b2TestOverlap
  // compares only these bounding boxes, so a true result still leaves depth() to measure the
  // shapes themselves.
  return filter.ShouldCollide(&a, &b) && b2TestOverlap(a.GetAABB(0), b.GetAABB(0));
}

bool isPolygon(const b2Shape& shape) { return shape.GetType() == b2Shape::e_polygon; }

/// How deep the two shapes lie in each other, in metres (0 or less: apart or just touching).
/// Box2D's separations count the polygons' skins, which touching shapes share; they are taken off.
float depth(b2Fixture& a, b2Fixture& b) {
  b2Shape* shapeA = a.GetShape();
  b2Shape* shapeB = b.GetShape();
  // b2CollidePolygonAndCircle wants the polygon first, so a circle with a polygon is swapped. The
  // call cannot recurse again, because the polygon is then the first argument.
  if (!isPolygon(*shapeA) && isPolygon(*shapeB)) return depth(b, a);
  const b2Transform& placeA = a.GetBody()->GetTransform();
  const b2Transform& placeB = b.GetBody()->GetTransform();
  b2Manifold manifold;
  if (isPolygon(*shapeA) && isPolygon(*shapeB)) {
    b2CollidePolygons(&manifold, static_cast<b2PolygonShape*>(shapeA), placeA, static_cast<b2PolygonShape*>(shapeB),
                      placeB);
  } else if (isPolygon(*shapeA) && shapeB->GetType() == b2Shape::e_circle) {
    b2CollidePolygonAndCircle(&manifold, static_cast<b2PolygonShape*>(shapeA), placeA,
                              static_cast<b2CircleShape*>(shapeB), placeB);
  } else if (shapeA->GetType() == b2Shape::e_circle && shapeB->GetType() == b2Shape::e_circle) {
    b2CollideCircles(&manifold, static_cast<b2CircleShape*>(shapeA), placeA, static_cast<b2CircleShape*>(shapeB),
                     placeB);
  } else {
    return 0;  // the game makes only polygons and circles
  }
  // No contact points means the shapes are apart, and the separations below would hold nothing to
  // read.
  if (manifold.pointCount == 0) return 0;
  b2WorldManifold points;
  points.Initialize(&manifold, placeA, shapeA->m_radius, placeB, shapeB->m_radius);
  float deepest =
      std::min(points.separations[0], manifold.pointCount > 1 ? points.separations[1] : points.separations[0]);
  // A polygon's m_radius is its skin, but a circle's is its real size, so only polygons count
  // here. Two polygons with skins of 0.01 and a separation of -0.05 give 0.05 - 0.02 = 0.03 m,
  // which is above Tolerance.
  float skins = (isPolygon(*shapeA) ? shapeA->m_radius : 0) + (isPolygon(*shapeB) ? shapeB->m_radius : 0);
  return -deepest - skins;
}

}  // namespace

std::vector<std::string> OverlapCheck::problems(LevelRun& run) {
  PhysicsWorld& physics = *dynamic_cast<PhysicsWorld*>(run.engine().physics());
  physics.synchronize();
  std::vector<b2Fixture*> fixtures;
  for (b2Body* body = physics.box2d().GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
      fixtures.push_back(fixture);
  // Box2D lists the newest first; the level's own order reads better.
  std::reverse(fixtures.begin(), fixtures.end());
  std::vector<std::string> found;
  for (std::size_t i = 0; i < fixtures.size(); ++i)
    for (std::size_t j = i + 1; j < fixtures.size(); ++j) {
      if (!mayCollide(*fixtures[i], *fixtures[j])) continue;
      float d = depth(*fixtures[i], *fixtures[j]);
      if (d <= Tolerance) continue;
      char line[256];
      std::snprintf(line, sizeof line, "%s and %s overlap by %.2f m at the start",
                    objectOf(*fixtures[i]).name().c_str(), objectOf(*fixtures[j]).name().c_str(), d);
      // An object of several shapes is named once per pair of objects.
      std::string head = std::string(line).substr(0, std::string(line).find(" overlap by"));
      // The head is matched together with " overlap", so that "A and B" is not taken for "A and
      // B2". The depth shown is that of the first pair of shapes found, which need not be the
      // deepest.
      bool named = std::any_of(found.begin(), found.end(),
                               [&](const std::string& f) { return f.rfind(head + " overlap", 0) == 0; });
      if (!named) found.emplace_back(line);
    }
  return found;
}

}  // namespace sg
