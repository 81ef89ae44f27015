#include "engine/physics/BodyLink.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/physics/Degrees.h"
#include "engine/physics/NumberText.h"
#include "engine/physics/PhysicsWorld.h"

namespace sg {

namespace {
constexpr float kSmallestMass = 0.0001f;  // kilograms, stands in for a mass that is not above 0

b2BodyType box2dType(BodyType type) {
  switch (type) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// The area of `shape` as b2Shape::ComputeMass works it out (its mass at density 1), with the same
// float operations in the same order: the body's mass and inertia are then computed once, by
// ResetMassData, rather than a first time only for the area.
float areaOf(const b2Shape& shape) {
  if (shape.GetType() == b2Shape::e_circle) return b2_pi * shape.m_radius * shape.m_radius;
  if (shape.GetType() != b2Shape::e_polygon) {
    b2MassData unit;
    shape.ComputeMass(&unit, 1.0f);
    return unit.mass;
  }
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  const b2Vec2 s = polygon.m_vertices[0];
  float area = 0;
  for (int32 i = 0; i < polygon.m_count; ++i) {
    const b2Vec2 e1 = polygon.m_vertices[i] - s;
    const b2Vec2 e2 = (i + 1 < polygon.m_count ? polygon.m_vertices[i + 1] : polygon.m_vertices[0]) - s;
    area += 0.5f * b2Cross(e1, e2);
  }
  return area;
}

std::string where(const Rigidbody2D& rigidbody) {
  return "Rigidbody2D on '" + objectPath(rigidbody.gameObject()) + "'";
}
}  // namespace

// BodySettings mirrors Rigidbody2D's run of fields byte for byte.
SG_MIRRORS_FIELD(Rigidbody2D, bodyType, BodySettings, mass)
SG_MIRRORS_FIELD(Rigidbody2D, bodyType, BodySettings, gravityScale)
SG_MIRRORS_FIELD(Rigidbody2D, bodyType, BodySettings, linearDrag)
SG_MIRRORS_FIELD(Rigidbody2D, bodyType, BodySettings, angularDrag)
SG_MIRRORS_FIELD(Rigidbody2D, bodyType, BodySettings, fixedRotation)

// The body is made as Box2D is asked for one directly: its settings and placement in its
// definition, rather than made static at the origin and then changed setting by setting. The
// checks and messages are apply()'s and pushPlacement()'s, in the same order.
BodyLink::BodyLink(PhysicsWorld& owner, b2World& world, Rigidbody2D& rigidbody)
    : object_(rigidbody.gameObject()), owner_(owner), rigidbody_(rigidbody), world_(world) {
  settings_ = BodySettings::of(rigidbody_);
  b2BodyDef def;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  def.type = box2dType(settings_.type);
  def.fixedRotation = settings_.fixedRotation;
  usedMass_ = checkedMass(settings_.mass);
  def.gravityScale = std::isfinite(settings_.gravityScale) ? settings_.gravityScale : 0.0f;
  def.linearDamping = checkedDrag("linearDrag", settings_.linearDrag);
  def.angularDamping = checkedDrag("angularDrag", settings_.angularDrag);
  seenVersion_ = object_.placementVersion();
  Vec2 position = object_.position().xy();
  float angle = object_.rotation() * kRadiansPerDegree;
  if (placementIsFinite(position, angle)) {
    def.position.Set(position.x, position.y);
    def.angle = angle;
  }
  body_ = world_.CreateBody(&def);
  massChanged_ = true;
  copiedPosition_ = body_->GetPosition();
  copiedAngle_ = body_->GetAngle();
}

// Box2D destroys the body's fixtures along with it, and does not allow this during a step.
BodyLink::~BodyLink() { world_.DestroyBody(body_); }

void BodyLink::synchronize() {
  BodySettings now = BodySettings::of(rigidbody_);
  if (!now.same(settings_)) apply(now, false);
  if (massChanged_) distributeMass();
  if (object_.placementVersion() != seenVersion_) pushPlacement();
}

void BodyLink::markMassChanged() {
  massChanged_ = true;
  owner_.noteChanged(*this);
}

void BodyLink::objectMoved(bool) { owner_.noteChanged(*this); }

void BodyLink::apply(const BodySettings& now, bool everything) {
  if (everything || now.type != settings_.type) {
    body_->SetType(box2dType(now.type));
    massChanged_ = true;
  }
  if (everything || now.fixedRotation != settings_.fixedRotation) {
    body_->SetFixedRotation(now.fixedRotation);
    massChanged_ = true;
  }
  if (everything || !sameBits(now.mass, settings_.mass)) {
    usedMass_ = checkedMass(now.mass);
    massChanged_ = true;
  }
  if (everything || !sameBits(now.gravityScale, settings_.gravityScale))
    body_->SetGravityScale(std::isfinite(now.gravityScale) ? now.gravityScale : 0.0f);
  if (everything || !sameBits(now.linearDrag, settings_.linearDrag))
    body_->SetLinearDamping(checkedDrag("linearDrag", now.linearDrag));
  if (everything || !sameBits(now.angularDrag, settings_.angularDrag))
    body_->SetAngularDamping(checkedDrag("angularDrag", now.angularDrag));
  settings_ = now;
}

float BodyLink::checkedMass(float mass) const {
  // NaN fails `mass > 0`, so it ends in the warning like 0, a negative or an infinite mass.
  if (mass > 0 && std::isfinite(mass)) return mass;
  Log::warning(where(rigidbody_) + ": mass must be a number above 0, got " + numberText(mass) + "; using " +
               numberText(kSmallestMass));
  return kSmallestMass;
}

bool BodyLink::placementIsFinite(Vec2 position, float angle) const {
  if (std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(angle)) return true;
  Log::warning(where(rigidbody_) +
               ": the object's position or rotation is not a finite number; the body stays where it was");
  return false;
}

float BodyLink::checkedDrag(const char* field, float value) const {
  if (value >= 0 && std::isfinite(value)) return value;
  Log::warning(where(rigidbody_) + ": " + field + " must be 0 or more, got " + numberText(value) + "; using 0");
  return 0;
}

void BodyLink::distributeMass() {
  massChanged_ = false;
  if (body_->GetType() != b2_dynamicBody) return;
  // Box2D sums density × area; one density for every fixture makes them add up to the mass.
  float area = 0;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) area += areaOf(*f->GetShape());
  if (area <= 0) {
    b2MassData massData{usedMass_, b2Vec2_zero, 0};
    body_->SetMassData(&massData);
    return;
  }
  float density = usedMass_ / area;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(density);
  body_->ResetMassData();
}

void BodyLink::pushPlacement() {
  seenVersion_ = object_.placementVersion();
  Vec2 position = object_.position().xy();
  float angle = object_.rotation() * kRadiansPerDegree;
  if (!placementIsFinite(position, angle)) return;
  body_->SetTransform({position.x, position.y}, angle);
  body_->SetAwake(true);
  copiedPosition_ = body_->GetPosition();
  copiedAngle_ = body_->GetAngle();
}

}  // namespace sg
