#pragma once
// The fixtures whose shapes overlap a circle: Box2D's AABB query, then an exact shape test.

#include <box2d/box2d.h>

#include <vector>

namespace sg {

struct FixtureLink;

class CircleOverlapQuery final : public b2QueryCallback {
 public:
  /// Runs the query at once; `centre` and `radius` in world metres.
  CircleOverlapQuery(const b2World& world, b2Vec2 centre, float radius);
  /// The overlapping fixtures' links in Box2D's order (a link may repeat, once per fixture).
  const std::vector<FixtureLink*>& fixtures() const { return found_; }
  /// Called by Box2D for each fixture whose bounding box meets the circle's.
  bool ReportFixture(b2Fixture* fixture) override;

 private:
  b2CircleShape circle_;
  std::vector<FixtureLink*> found_;
};

}  // namespace sg
