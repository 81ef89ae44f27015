// Collider2D's calls; its fixtures are built by PhysicsWorld::synchronize.

#include "engine/physics/PhysicsWorld.h"

namespace sg {

Collider2D::~Collider2D() {
  if (link_) link_->owner().detach(*this);
}

void Collider2D::onEnable() {
  // With no physics world installed, the collider is enabled without being attached to one.
  if (PhysicsWorld* world = PhysicsWorld::installed()) world->attach(*this);
}

void Collider2D::onDisable() {
  // Goes through the world that made the link, not through whichever is installed now.
  if (link_) link_->owner().detach(*this);
}

Ref<Rigidbody2D> Collider2D::attachedRigidbody() const {
  Rigidbody2D* rigidbody = PhysicsWorld::nearestRigidbody(gameObject());
  return rigidbody ? rigidbody->self<Rigidbody2D>() : Ref<Rigidbody2D>();
}

}  // namespace sg
