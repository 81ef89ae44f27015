#pragma once
// One collider's fixtures and what they were last built from.
//
// The fixtures sit on the b2Body of the collider's carrier (the Rigidbody2D on
// its object or nearest ancestor) or, without one, on a static body of the
// link's own that follows the collider's object.

#include <box2d/box2d.h>

#include <boost/container/small_vector.hpp>
#include <cstdint>

#include "engine/physics/BodyLink.h"
#include "engine/physics/ChangedLinks.h"
#include "engine/physics/ColliderSettings.h"
#include "engine/physics/PlacementInBody.h"

namespace sg {

class ColliderShape;
class PhysicsWorld;

// It watches its collider's object, as a BodyLink does; what a note and a visit read comes first
// (not over-aligned, as BodyLink says why).
struct FixtureLink final : PlacementWatch {
 public:
  /// Links `collider`; its fixtures are made by the first `synchronize`.
  FixtureLink(PhysicsWorld& owner, b2World& world, Collider2D& collider);
  ~FixtureLink();
  FixtureLink(const FixtureLink&) = delete;
  FixtureLink& operator=(const FixtureLink&) = delete;

  /// The world that made the link (components detach through it).
  PhysicsWorld& owner() const { return owner_; }
  /// The component the fixtures stand for; it outlives the link.
  Collider2D& collider() const { return collider_; }
  /// The body link carrying the fixtures, or nullptr when the collider is static.
  BodyLink* carrier() const { return carrier_; }
  /// The object whose behaviours hear this collider's contacts: the carrier's object, else the collider's own.
  GameObject& involvedObject() const;
  /// True when game code moved the collider's object (or an ancestor) since the last synchronize.
  bool placementChanged() const { return object_.placementVersion() != seenVersion_; }
  /// True when neither the placement nor any field the fixtures were built from changed since the
  /// last synchronize, which then has nothing to do.
  bool upToDate() const { return !needsBuild_ && !placementChanged() && settings_.sameAs(collider_); }
  /// Before a step or query: rebuilds the fixtures when the carrier, placement or outline changed,
  /// else pushes friction, bounciness and the trigger flag. `recheckPlacement` after any move or membership change.
  void synchronize(BodyLink* carrier, bool recheckPlacement);
  /// The carrier's body is being destroyed, taking the fixtures with it: forget them and rebuild later.
  void forgetCarrier();
  /// Code moved the collider's object: notes the link for the next synchronize, unless the move
  /// cannot change where the collider sits in its carrier.
  void objectMoved(bool scaleMayChange) override;

  /// Where the link stands in its world's lists.
  LinkPlace place;

 private:
  static constexpr std::uint64_t kNoVersionSeen = ~std::uint64_t{0};

  void rebuild();
  void makeFixtures(const ColliderShape& shape);
  void destroyFixtures();
  void keepGroundBodyWhileStatic();
  void placeGroundBody();
  void pushMaterial();

  // Read when the link is noted or visited.
  PhysicsWorld& owner_;
  Collider2D& collider_;
  const GameObject& object_;
  // No version seen yet: a new collider's first synchronize places it and looks for its carrier,
  // even on an object that was never moved.
  std::uint64_t seenVersion_ = kNoVersionSeen;
  bool needsBuild_ = true;
  ColliderSettings settings_;
  // Read when something changed.
  b2World& world_;
  BodyLink* carrier_ = nullptr;
  PlacementInBody placement_;
  b2Body* ground_ = nullptr;                                // own static body while there is no carrier
  b2Body* fixtureBody_ = nullptr;                           // the body the fixtures are on
  BodyLink* fixtureCarrier_ = nullptr;                      // its link, when that is a carrier
  boost::container::small_vector<b2Fixture*, 1> fixtures_;  // nearly always one

 public:
  /// Scratch mark for queries that must list each collider once.
  std::uint32_t queryMark = 0;
};

}  // namespace sg
