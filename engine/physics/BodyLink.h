#pragma once
// One Rigidbody2D's b2Body and what it was last built from.

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/physics/ChangedLinks.h"
#include "engine/physics/SameBits.h"
#include "game/platform/physics.h"

namespace sg {

class PhysicsWorld;

/// The Rigidbody2D fields a body is built from, in the order and at the distances Rigidbody2D
/// declares them (BodyLink.cpp checks it), so that one comparison of bytes covers them all.
struct BodySettings {
  BodyType type = BodyType::Dynamic;
  float mass = 0, gravityScale = 0, linearDrag = 0, angularDrag = 0;
  bool fixedRotation = false;

  static BodySettings of(const Rigidbody2D& r);
  /// True when every field is that of `r` (the test a body meets when it is visited).
  bool sameAs(const Rigidbody2D& r) const;
  bool same(const BodySettings& o) const;
};
inline constexpr std::size_t kBodySettingsBytes = offsetof(BodySettings, fixedRotation) + sizeof(bool);

inline BodySettings BodySettings::of(const Rigidbody2D& r) {
  BodySettings settings;
  std::memcpy(static_cast<void*>(&settings), &r.bodyType, kBodySettingsBytes);
  return settings;
}
inline bool BodySettings::sameAs(const Rigidbody2D& r) const {
  return sameBytes(this, &r.bodyType, kBodySettingsBytes);
}
inline bool BodySettings::same(const BodySettings& o) const { return sameBytes(this, &o, kBodySettingsBytes); }

// It watches its object's placement: a move by code notes the link for the next synchronize.
// What the copy after each step reads comes first, then what a note and a visit read. The link is
// not aligned to a cache line of its own:
// an over-aligned allocation goes through memalign, which costs more, when a break makes dozens
// of links at once, than the misses it saves.
struct BodyLink final : PlacementWatch {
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
  /// The rigidbody's object.
  GameObject& object() const { return object_; }
  /// The b2Body, owned by the link.
  b2Body& body() const { return *body_; }
  /// True when the settings, the mass and the object's placement are those the body has, so that
  /// synchronize has nothing to do.
  bool upToDate() const {
    return !massChanged_ && object_.placementVersion() == seenVersion_ && settings_.sameAs(rigidbody_);
  }
  /// Before a step: pushes changed settings, the mass and a placement written by game code into the body.
  void synchronize();
  /// A fixture joined or left the body: the mass is spread over the fixtures again before the step.
  void markMassChanged();
  /// Code moved the object: notes the link for the next synchronize.
  void objectMoved(bool scaleMayChange) override;
  /// True for a dynamic or kinematic body that physics moved since its pose was last copied.
  bool movedSinceCopy() const {
    return body_->GetType() != b2_staticBody &&
           (body_->GetPosition() != copiedPosition_ || body_->GetAngle() != copiedAngle_);
  }
  /// Notes the pose just copied to the object, and the object's placement version after the copy.
  void markCopied() {
    seenVersion_ = object_.placementVersion();
    copiedPosition_ = body_->GetPosition();
    copiedAngle_ = body_->GetAngle();
  }

 private:
  /// Pushes the settings that differ from the last ones (all of them when `everything`).
  void apply(const BodySettings& settings, bool everything);
  float checkedDrag(const char* field, float value) const;
  float checkedMass(float mass) const;
  /// Logs and returns false when the placement cannot be given to Box2D.
  bool placementIsFinite(Vec2 position, float angle) const;
  void distributeMass();
  void pushPlacement();

  // Read after a step for a body that may have moved: the pose last copied to the object or pushed from it.
  b2Body* body_ = nullptr;
  b2Vec2 copiedPosition_;
  float copiedAngle_ = 0;
  GameObject& object_;
  std::uint64_t seenVersion_ = 0;

 public:
  /// Where the link stands in its world's lists.
  LinkPlace place;

 private:
  // Read when the link is noted or visited.
  PhysicsWorld& owner_;
  Rigidbody2D& rigidbody_;
  BodySettings settings_;
  bool massChanged_ = true;
  // Read when something changed.
  b2World& world_;
  float usedMass_ = 1;
};

}  // namespace sg
