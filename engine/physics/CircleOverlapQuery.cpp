/*
 * Finds a circle's fixtures within the constructor: QueryAABB calls ReportFixture for each
 * candidate, and found_ is complete when the constructor returns.
 */
#include "engine/physics/CircleOverlapQuery.h"

#include <cstdint>

namespace sg {

CircleOverlapQuery::CircleOverlapQuery(const b2World& world, b2Vec2 centre, float radius) {
  circle_.m_p = centre;
  circle_.m_radius = radius;
  b2AABB box;
  box.lowerBound = centre - b2Vec2(radius, radius);
  box.upperBound = centre + b2Vec2(radius, radius);
  world.QueryAABB(this, box);
}

bool CircleOverlapQuery::ReportFixture(b2Fixture* fixture) {
  // The circle's centre is already in world coordinates, so only the fixture's shape needs a
  // transform.
  b2Transform identity;
  identity.SetIdentity();
  for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
    if (b2TestOverlap(&circle_, 0, fixture->GetShape(), child, identity, fixture->GetBody()->GetTransform())) {
      found_.push_back(reinterpret_cast<FixtureLink*>(fixture->GetUserData().pointer));
      break;
    }
  return true;
}

}  // namespace sg
