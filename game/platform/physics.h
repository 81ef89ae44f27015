#pragma once
// Rigid bodies, colliders, contact reports and queries (Box2D underneath, in engine/physics).
//
// A collider belongs to the rigid body on its own object or, failing that, on
// its nearest ancestor; without either it is static. Fields are read before each
// physics step, so game code may change them (a radius, the body type) at any time.
// Units: metres, seconds, kilograms, newtons.

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/platform/scene.h"

namespace sg {

class Collider2D;
class Rigidbody2D;
struct BodyLink;
struct FixtureLink;

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

/// How many times any PhysicsField changed: physics compares the fields with what its bodies and
/// fixtures were built from only when this moved since its last look.
class PhysicsFieldChanges {
 public:
  static std::uint64_t count() { return count_; }

 private:
  template <class T>
  friend class PhysicsField;
  static inline std::uint64_t count_ = 0;
};

/// A field of a rigid body or collider: it reads as its value, and an assignment that changes the
/// value's bits is counted. It takes the room of its value alone, so runs of fields keep their layout.
template <class T>
class PhysicsField {
 public:
  using value_type = T;
  PhysicsField(T value = T()) : value_(std::move(value)) {}
  PhysicsField(const PhysicsField&) = default;
  PhysicsField& operator=(const PhysicsField& other) { return *this = other.value_; }
  PhysicsField& operator=(T value) {
    if (sameBits(value)) return *this;
    value_ = std::move(value);
    ++PhysicsFieldChanges::count_;
    return *this;
  }
  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  friend bool operator==(const PhysicsField& field, const T& value) { return field.value_ == value; }

 private:
  // By bits, as physics compares: 0 and -0 differ, a NaN equals itself.
  bool sameBits(const T& value) const {
    if constexpr (std::is_trivially_copyable_v<T>) {
      return std::memcmp(&value, &value_, sizeof(T)) == 0;
    } else {
      return value.size() == value_.size() &&
             (value.empty() || std::memcmp(value.data(), value_.data(), value.size() * sizeof(value[0])) == 0);
    }
  }

  T value_;
};

/// Scene files and dumps read and write a physics field as its value.
template <class T>
struct FieldCodec<PhysicsField<T>> {
  static void visit(FieldArchive& archive, PhysicsField<T>& field) {
    T value = field;
    FieldCodec<T>::visit(archive, value);
    field = std::move(value);
  }
};

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;
  // bodyType to fixedRotation stay together and in this order: physics compares them as one run of bytes.
  PhysicsField<BodyType> bodyType = BodyType::Dynamic;
  PhysicsField<float> mass = 1;  ///< kilograms; the body's density is set so its colliders add up to this
  PhysicsField<float> gravityScale = 1;
  PhysicsField<float> linearDrag = 0;       ///< linear damping
  PhysicsField<float> angularDrag = 0.05f;  ///< angular damping
  PhysicsField<bool> fixedRotation = false;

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
  PhysicsField<Vec2> offset;
  PhysicsField<float> friction = 0.4f;
  PhysicsField<float> bounciness = 0;
  PhysicsField<bool> isTrigger = false;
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
  PhysicsField<float> radius = 0.5f;
};

class BoxCollider2D : public Collider2D {
 public:
  PhysicsField<Vec2> size = Vec2{1, 1};
};

/// A polygon outline in the object's frame; concave outlines are split into convex pieces.
class PolygonCollider2D : public Collider2D {
 public:
  PhysicsField<std::vector<Vec2>> points;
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
