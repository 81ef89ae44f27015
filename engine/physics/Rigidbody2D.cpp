// Rigidbody2D's calls: on its b2Body while linked to a PhysicsWorld, else on the component's own fields.

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/ObjectPath.h"
#include "engine/physics/Degrees.h"
#include "engine/physics/PhysicsWorld.h"

namespace sg {

namespace {

// Runs before a setter touches the body or the pending fields, so a refused call changes nothing.
void requireFinite(const Rigidbody2D& rigidbody, const char* call, Vec2 v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y))
    throw std::invalid_argument(std::string("Rigidbody2D.") + call + " on '" + objectPath(rigidbody.gameObject()) +
                                "': needs finite numbers");
}
}  // namespace

// A component disabled earlier has a null link_ already, so it is not detached twice.
Rigidbody2D::~Rigidbody2D() {
  if (link_) link_->owner().detach(*this);
}

void Rigidbody2D::onEnable() {
  if (PhysicsWorld* world = PhysicsWorld::installed()) world->attach(*this);
}

void Rigidbody2D::onDisable() {
  if (link_) link_->owner().detach(*this);
}

// Detach copies the body's velocity into the pending field, so the answer stays the same across
// disabling.
Vec2 Rigidbody2D::velocity() const {
  if (!link_) return pendingVelocity_;
  b2Vec2 v = link_->body().GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
  requireFinite(*this, "setVelocity", velocity);
  if (link_) {
    link_->body().SetLinearVelocity({velocity.x, velocity.y});
  } else {
    pendingVelocity_ = velocity;
  }
}

float Rigidbody2D::angularVelocity() const {
  // Box2D counts in radians and the component in degrees: a body turning at pi radians per second
  // reads as 180.
  return link_ ? link_->body().GetAngularVelocity() * kDegreesPerRadian : pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  requireFinite(*this, "setAngularVelocity", {degreesPerSecond, 0});
  if (link_) {
    link_->body().SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
  } else {
    pendingAngularVelocity_ = degreesPerSecond;
  }
}

void Rigidbody2D::addForce(Vec2 force) {
  requireFinite(*this, "addForce", force);
  // Box2D keeps the sum until the next step and clears it after.
  if (link_) {
    // The flag wakes a sleeping body, which would otherwise ignore the force.
    link_->body().ApplyForceToCenter({force.x, force.y}, true);
  } else {
    // Forces add up until attach hands over the sum: (1, 0) and then (0, 2) reach the body as (1,
    // 2).
    pendingForce_ = pendingForce_ + force;
  }
}

// While linked, a transform written by game code shows here only after the next synchronize has
// pushed it into the body.
Vec2 Rigidbody2D::position() const {
  if (!link_) return gameObject().position().xy();
  b2Vec2 p = link_->body().GetPosition();
  return {p.x, p.y};
}

}  // namespace sg
