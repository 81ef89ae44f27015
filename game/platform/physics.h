#pragma once
// Rigid bodies, colliders, contact reports and queries (Box2D underneath, in engine/physics).
//
// A collider belongs to the rigid body on its own object or, failing that, on
// its nearest ancestor; without either it is static. Fields are read before each
// physics step, so game code may change them (a radius, the body type) at any time.
// Units: metres, seconds, kilograms, newtons.

#include <vector>

#include "game/platform/scene.h"

namespace sg {

class Collider2D;
class Rigidbody2D;
struct BodyLink;
struct FixtureLink;

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;
  // bodyType to fixedRotation stay together and in this order: physics compares them as one run of bytes.
  BodyType bodyType = BodyType::Dynamic;
  float mass = 1;  ///< kilograms; the body's density is set so its colliders add up to this
  float gravityScale = 1;
  float linearDrag = 0;       ///< linear damping
  float angularDrag = 0.05f;  ///< angular damping
  bool fixedRotation = false;

  /// Metres per second.
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  /// Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  /// Adds a force (newtons) at the centre of mass for the coming physics step.
  void addForce(Vec2 force);
  /// The body's world position as physics sees it.
  Vec2 position() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  BodyLink* link_ = nullptr;
  Vec2 pendingVelocity_;
  float pendingAngularVelocity_ = 0;
  Vec2 pendingForce_;
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;
  // offset to isTrigger stay together and in this order: physics compares them as one run of bytes.
  Vec2 offset;
  float friction = 0.4f;
  float bounciness = 0;
  bool isTrigger = false;
  /// The body this collider belongs to (own object or nearest ancestor), or empty when static.
  Ref<Rigidbody2D> attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  FixtureLink* link_ = nullptr;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
};

/// A polygon outline in the object's frame; concave outlines are split into convex pieces.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
};

/// A contact that began in the last physics step, as delivered to each side.
struct Collision {
  /// The object carrying the other collider's rigid body, or the other collider's own object.
  Ref<GameObject> other;
  Ref<Collider2D> otherCollider;
  Ref<Collider2D> collider;  ///< this side's collider
  Vec2 point;                ///< a world point of the contact
  Vec2 relativeVelocity;     ///< other's velocity minus own, at the contact's start
};

/// A collider that entered a trigger, as delivered to both sides.
struct TriggerContact {
  /// The other collider's own object (for the trigger's side: the entering collider's object).
  Ref<GameObject> other;
  Ref<Collider2D> otherCollider;
};

namespace Physics2D {
Vec2 gravity();
void setGravity(Vec2 gravity);
/// Every enabled collider overlapping the circle, in the physics engine's order.
std::vector<Ref<Collider2D>> overlapCircleAll(Vec2 centre, float radius);
}  // namespace Physics2D

}  // namespace sg
