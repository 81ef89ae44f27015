#pragma once
// The Box2D world behind Rigidbody2D, Collider2D and Physics2D.
//
// - Components join on onEnable and leave on onDisable (removal included). A
//   Rigidbody2D gets its b2Body at once; colliders' fixtures are made and
//   rebuilt by `synchronize`, which runs before every step and every query and
//   compares what each body and fixture was built from with the fields and
//   transforms of that moment. Transforms written by game code are pushed into
//   the bodies then, keeping their velocities.
// - synchronize compares every link only after a physics field changed (they
//   count their changes) or a Rigidbody2D joined or left; otherwise it visits
//   the links noted since: new ones, those of objects game code moved, and
//   bodies whose fixtures changed. The rest cannot have changed.
// - Game code never runs inside b2World::Step: the contact listener only
//   records, and reports are delivered after the bodies were copied back to
//   their objects. Nothing here creates or destroys a Box2D object during the
//   step or inside a Box2D callback.
// - A Rigidbody2D or collider enabled while no PhysicsWorld is installed stays
//   a plain component; one installed later does not pick it up.

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Backends.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/FixtureLink.h"
#include "game/platform/physics.h"

namespace sg {

class PhysicsWorld : public PhysicsBackend {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  /// An empty world with gravity (0, -9.81) m/s²; the engine owns it (Engine::setPhysics).
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The current engine's physics world, or nullptr when there is none (components use it to join).
  static PhysicsWorld* installed();
  /// The current engine's physics world; throws std::logic_error naming `caller` when there is none.
  static PhysicsWorld& require(const char* caller);
  /// The nearest active, enabled Rigidbody2D on `object` or an ancestor, or nullptr.
  static Rigidbody2D* nearestRigidbody(const GameObject& object);

  /// Engine::runPhysics calls this once per fixed step of `seconds`.
  void step(float seconds) override;
  /// Seconds spent inside Box2D's own step since the world was made (benches compare it with a frame).
  double box2dSeconds() const { return box2dSeconds_; }
  /// Contacts begun since the world was made (benches tell quiet frames by it).
  long contactsBegun() const { return contactsBegun_; }
  /// Brings bodies and fixtures up to date with the components (before steps and queries).
  void synchronize();

  /// Called from Rigidbody2D/Collider2D onEnable and onDisable (and their destructors).
  void attach(Rigidbody2D& rigidbody);
  void detach(Rigidbody2D& rigidbody);
  void attach(Collider2D& collider);
  void detach(Collider2D& collider);
  /// Notes a link that may be out of date, for the next synchronize.
  void noteChanged(BodyLink& link) { changedBodies_.note(link); }
  void noteChanged(FixtureLink& link) { changedColliders_.note(link); }

  /// World gravity in m/s².
  Vec2 gravity() const;
  void setGravity(Vec2 gravity);
  /// The Box2D world itself, for tools that inspect it (the level check); synchronize first.
  /// Fixtures' user data point to their FixtureLink, bodies' to their BodyLink.
  b2World& box2d() { return world_; }
  /// Every linked collider whose fixtures overlap the circle (metres), once each, in Box2D's order.
  std::vector<Ref<Collider2D>> overlapCircleAll(Vec2 centre, float radius);

 private:
  BodyLink* carrierOf(const Collider2D& collider) const;
  /// Brings a collider that is not up to date in line, when no Rigidbody2D joined or left.
  void synchronizeChanged(FixtureLink& link);
  void copyBodiesToObjects();

  ContactRecorder recorder_;
  std::vector<ContactRecord> begun_;  // this step's contacts, handed over by the recorder
  ContactDispatcher reports_;
  b2World world_;
  // A body link beside what the copy after each step reads first, so that a resting body costs
  // a look at its b2Body alone.
  struct LinkedBody {
    std::unique_ptr<BodyLink> link;
    b2Body* body;
    bool awakeAtLastStep = true;
    BodyLink* get() const { return link.get(); }  // read as a unique_ptr is, for removeLink
    /// False for a body asleep now and after the last step, which physics did not move (one that
    /// fell asleep in this step moved in it).
    bool mayHaveMoved() {
      bool awake = body->IsAwake();
      bool may = awake || awakeAtLastStep;
      awakeAtLastStep = awake;
      return may;
    }
  };
  std::vector<LinkedBody> bodies_;                       // attach order
  std::vector<std::unique_ptr<FixtureLink>> colliders_;  // attach order
  ChangedLinks<BodyLink> changedBodies_;
  ChangedLinks<FixtureLink> changedColliders_;
  std::uint64_t nextLinkOrder_ = 0;
  std::uint64_t fieldChangesSeen_ = 0;  // PhysicsFieldChanges::count() at the last synchronize
  bool membershipChanged_ = false;      // a Rigidbody2D joined or left: every collider finds its carrier again
  std::uint32_t queryMark_ = 0;
  double box2dSeconds_ = 0;
  long contactsBegun_ = 0;
};

}  // namespace sg
