#include "engine/physics/FixtureLink.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Degrees.h"
#include "engine/physics/PhysicsWorld.h"

namespace sg {

namespace {
// "content/scenes/3.json: " for a collider in scene 3, as the scene loader names files; empty when no
// scene is loaded (physics on its own in tests and tools).
std::string sceneFileOf() {
  if (!Engine::hasCurrent()) return "";
  Engine& engine = Engine::current();
  if (!engine.scenes() || engine.activeSceneName().empty()) return "";
  return engine.scenes()->fileOf(engine.activeSceneName()) + ": ";
}
}  // namespace

FixtureLink::FixtureLink(PhysicsWorld& owner, b2World& world, Collider2D& collider)
    : owner_(owner), collider_(collider), object_(collider.gameObject()), world_(world) {
  settings_.kind = ColliderSettings::kindOf(collider);
}

// The carrier's body must still exist here, unless `forgetCarrier` ran first, since the fixtures
// are taken off it one by one.
FixtureLink::~FixtureLink() {
  destroyFixtures();
  if (ground_) world_.DestroyBody(ground_);
}

GameObject& FixtureLink::involvedObject() const {
  return carrier_ ? carrier_->rigidbody().gameObject() : collider_.gameObject();
}

void FixtureLink::synchronize(BodyLink* carrier, bool recheckPlacement) {
  if (recheckPlacement || carrier != carrier_) {
    const GameObject& frame = carrier ? carrier->object() : object_;
    PlacementInBody placement = PlacementInBody::of(object_, frame);
    if (carrier != carrier_ || !(placement == placement_)) needsBuild_ = true;
    carrier_ = carrier;
    placement_ = placement;
    seenVersion_ = object_.placementVersion();
    if (!carrier_) placeGroundBody();
  }
  if (!settings_.sameOutline(collider_)) needsBuild_ = true;
  if (needsBuild_) {
    rebuild();
  } else if (!settings_.sameMaterial(collider_)) {
    pushMaterial();
  }
}

// A collider carried by a body on its own object sits at the body's origin, scaled by the object's
// scale: only a change of scale moves it within the body. It is not visited then; the placement
// version it has not seen yet makes the next visit check its placement again, which finds it unchanged.
void FixtureLink::objectMoved(bool scaleMayChange) {
  if (!scaleMayChange && carrier_ && &carrier_->object() == &object_) return;
  owner_.noteChanged(*this);
}

void FixtureLink::forgetCarrier() {
  // No DestroyFixture here: the fixtures die with the body, and emptying the list keeps
  // `destroyFixtures` from freeing them a second time.
  fixtures_.clear();
  fixtureBody_ = nullptr;
  fixtureCarrier_ = nullptr;
  carrier_ = nullptr;
  needsBuild_ = true;
}

void FixtureLink::rebuild() {
  needsBuild_ = false;
  // Fixtures go before the ground body: destroying that body first would free them and leave
  // dangling pointers in the list.
  destroyFixtures();
  keepGroundBodyWhileStatic();
  // Copied before the build, so an outline that throws compares as unchanged next time: one
  // warning, not one per step.
  settings_.copyOutline(collider_);
  settings_.copyMaterial(collider_);
  try {
    makeFixtures(ColliderShape::build(settings_, placement_));
  } catch (const std::invalid_argument& e) {
    Log::warning(sceneFileOf() + collider_.typeName() + " on '" + objectPath(collider_.gameObject()) +
                 "': " + e.what() + "; it takes no part in physics until fixed");
  }
}

// Only ColliderShape::build throws: Box2D takes every shape it makes.
void FixtureLink::makeFixtures(const ColliderShape& shape) {
  fixtureCarrier_ = carrier_;
  fixtureBody_ = carrier_ ? &carrier_->body() : ground_;
  shape.forEachShape([this](const b2Shape& s) {
    b2FixtureDef def;
    def.shape = &s;
    // A carrier sets every fixture's density when it spreads its mass over them, before the
    // step (BodyLink::synchronize); until then a density of 0 keeps Box2D from working out the
    // body's mass once per fixture for nothing. A static body of the link's own has no mass.
    def.density = carrier_ ? 0.0f : 1.0f;
    def.friction = settings_.friction;
    def.restitution = settings_.bounciness;
    def.isSensor = settings_.isTrigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixtures_.push_back(fixtureBody_->CreateFixture(&def));
  });
  if (carrier_) carrier_->markMassChanged();
}

void FixtureLink::destroyFixtures() {
  for (b2Fixture* f : fixtures_) fixtureBody_->DestroyFixture(f);
  if (!fixtures_.empty() && fixtureCarrier_) fixtureCarrier_->markMassChanged();
  fixtures_.clear();
  fixtureBody_ = nullptr;
  fixtureCarrier_ = nullptr;
}

void FixtureLink::keepGroundBodyWhileStatic() {
  if (carrier_ && ground_) {
    world_.DestroyBody(ground_);
    ground_ = nullptr;
  } else if (!carrier_ && !ground_) {
    // A default b2BodyDef is a static body at the origin. It is placed at once because
    // `synchronize` tried to place it before it existed.
    b2BodyDef def;
    ground_ = world_.CreateBody(&def);
    placeGroundBody();
  }
}

void FixtureLink::placeGroundBody() {
  if (!ground_) return;
  Vec2 position = object_.position().xy();
  float angle = object_.rotation() * kRadiansPerDegree;
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(angle)) return;
  if (ground_->GetPosition() != b2Vec2(position.x, position.y) || ground_->GetAngle() != angle)
    ground_->SetTransform({position.x, position.y}, angle);
}

void FixtureLink::pushMaterial() {
  settings_.copyMaterial(collider_);
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(settings_.friction);
    f->SetRestitution(settings_.bounciness);
    f->SetSensor(settings_.isTrigger);
  }
}

}  // namespace sg
