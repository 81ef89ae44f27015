#pragma once
// One Rigidbody2D's b2Body and what it was last built from.

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/physics/SameBits.h"
#include "game/platform/physics.h"

namespace sg {

class PhysicsWorld;

struct BodyLink {
 public:
  /// Makes the body at the object's world placement; the link owns it until it is destroyed.
  BodyLink(PhysicsWorld& owner, b2World& world, Rigidbody2D& rigidbody);
  ~BodyLink();
  BodyLink(const BodyLink&) = delete;
  BodyLink& operator=(const BodyLink&) = delete;

  /// The world that made the link (components detach through it).
  PhysicsWorld& owner() const { return owner_; }
  /// The component the body stands for; it outlives the link.
  Rigidbody2D& rigidbody() const { return rigidbody_; }
  /// The b2Body, owned by the link.
  b2Body& body() const { return *body_; }
  /// True when the settings, the mass and the object's placement are those the body has, so that
  /// synchronize has nothing to do (the test every body meets before every step).
  bool upToDate() const {
    return !massChanged_ && rigidbody_.gameObject().placementVersion() == seenVersion_ &&
           Settings::of(rigidbody_).same(settings_);
  }
  /// Before a step: pushes changed settings, the mass and a placement written by game code into the body.
  void synchronize();
  /// A fixture joined or left the body: the mass is spread over the fixtures again before the step.
  void markMassChanged() { massChanged_ = true; }
  /// After a step: false for a body asleep now and at the step before, which physics did not move;
  /// a cheap test that spares the pose comparison for the resting bodies of a level.
  bool mayHaveMoved() {
    bool awake = body_->IsAwake();
    bool may = awake || awakeAtLastStep_;  // a body that fell asleep in this step moved in it
    awakeAtLastStep_ = awake;
    return may;
  }
  /// True for a dynamic or kinematic body that physics moved since its pose was last copied.
  bool movedSinceCopy() const;
  /// Notes the pose just copied to the object, and the object's placement version after the copy.
  void markCopied(std::uint64_t placementVersion);

 private:
  struct Settings {
    BodyType type = BodyType::Dynamic;
    float mass = 0, gravityScale = 0, linearDrag = 0, angularDrag = 0;
    bool fixedRotation = false;
    static Settings of(const Rigidbody2D& r) {
      return {r.bodyType, r.mass, r.gravityScale, r.linearDrag, r.angularDrag, r.fixedRotation};
    }
    bool same(const Settings& o) const {
      return type == o.type && sameBits(mass, o.mass) && sameBits(gravityScale, o.gravityScale) &&
             sameBits(linearDrag, o.linearDrag) && sameBits(angularDrag, o.angularDrag) &&
             fixedRotation == o.fixedRotation;
    }
  };
  /// Pushes the settings that differ from the last ones (all of them when `everything`).
  void apply(const Settings& settings, bool everything);
  float checkedDrag(const char* field, float value) const;
  float checkedMass(float mass) const;
  /// Logs and returns false when the placement cannot be given to Box2D.
  bool placementIsFinite(Vec2 position, float angle) const;
  void distributeMass();
  void pushPlacement();

  PhysicsWorld& owner_;
  b2World& world_;
  Rigidbody2D& rigidbody_;
  b2Body* body_ = nullptr;
  Settings settings_;
  float usedMass_ = 1;
  bool massChanged_ = true;
  std::uint64_t seenVersion_ = 0;
  bool awakeAtLastStep_ = true;
  b2Vec2 copiedPosition_;
  float copiedAngle_ = 0;
};

}  // namespace sg
