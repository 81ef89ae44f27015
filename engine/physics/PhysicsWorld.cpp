/*
 * Keeps a Box2D world in line with the scene's Rigidbody2D and Collider2D components, advances it
 * and answers circle queries. Enabling a component attaches a link object that this class owns and
 * the component points to; disabling it or destroying the world cuts both ends. A step first
 * synchronizes the links with the components, then runs Box2D, copies moved bodies back to their
 * objects and last delivers the contacts begun. Joins and changes are only noted when they happen,
 * and the next synchronize, from a step or a query, does the work.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/CircleOverlapQuery.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/Degrees.h"
#include "engine/physics/NumberText.h"

namespace sg {

namespace {
template <class Entry, class Link>
void removeLink(std::vector<Entry>& links, const Link* link) {
  // Comparing through get() lets one function serve both lists. The entry owns its link, so
  // erasing it destroys the link; the other entries keep their attach order.
  auto it = std::find_if(links.begin(), links.end(), [link](const Entry& l) { return l.get() == link; });
  if (it != links.end()) links.erase(it);
}
}  // namespace

namespace {
// Every PhysicsWorld alive, so that installed() knows the engine's backend for one by its address.
std::vector<PhysicsWorld*>& liveWorlds() {
  static std::vector<PhysicsWorld*> all;
  return all;
}
}  // namespace

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0, -9.81f)) {
  world_.SetContactListener(&recorder_);
  liveWorlds().push_back(this);
}

PhysicsWorld::~PhysicsWorld() {
  std::erase(liveWorlds(), this);
  // Components can outlive the world. With link_ null their own onDisable and destructor skip
  // detach, and the objects must stop watching links that are about to be destroyed.
  for (auto& link : colliders_) {
    link->collider().link_ = nullptr;
    link->collider().gameObject().unwatchPlacement(*link);
  }
  for (auto& entry : bodies_) {
    entry.link->rigidbody().link_ = nullptr;
    entry.link->object().unwatchPlacement(*entry.link);
  }
  colliders_.clear();  // fixtures leave their carriers before the carriers go
  bodies_.clear();
}

// Every Rigidbody2D and collider asks when it is enabled: the backend is found among the live
// worlds by address, and only another kind of backend goes through dynamic_cast.
PhysicsWorld* PhysicsWorld::installed() {
  if (!Engine::hasCurrent()) return nullptr;
  PhysicsBackend* backend = Engine::current().physics();
  if (!backend) return nullptr;
  for (PhysicsWorld* world : liveWorlds())
    if (static_cast<PhysicsBackend*>(world) == backend) return world;
  return dynamic_cast<PhysicsWorld*>(backend);
}

PhysicsWorld& PhysicsWorld::require(const char* caller) {
  PhysicsWorld* world = installed();
  if (!world) throw std::logic_error(std::string(caller) + ": the engine has no physics world");
  return *world;
}

// As getComponent<Rigidbody2D>() up the hierarchy, without the handles: an object's first
// Rigidbody2D decides for that object.
Rigidbody2D* PhysicsWorld::nearestRigidbody(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent_ && o->parent_->life_->alive ? o->parent_ : nullptr) {
    for (const auto& c : o->components_) {
      if (!isA<Rigidbody2D>(*c)) continue;
      auto* rigidbody = static_cast<Rigidbody2D*>(c.get());
      if (rigidbody->isActiveAndEnabled()) return rigidbody;
      // A disabled first Rigidbody2D ends the look at this object, even if a second one is
      // enabled; the search goes on with the parent.
      break;
    }
  }
  return nullptr;
}

void PhysicsWorld::step(float seconds) {
  synchronize();
  auto start = std::chrono::steady_clock::now();
  world_.Step(seconds, kVelocityIterations, kPositionIterations);
  box2dSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  copyBodiesToObjects();
  recorder_.takeBegun(begun_);
  contactsBegun_ += static_cast<long>(begun_.size());
  reports_.prepare(begun_);
  // Delivery comes last because game code may enable or remove components here, which changes the
  // lists that synchronize and the copy loop over.
  reports_.deliver(Engine::current().world());
}

void PhysicsWorld::synchronize() {
  bool fieldsChanged = PhysicsFieldChanges::count() != fieldChangesSeen_;
  fieldChangesSeen_ = PhysicsFieldChanges::count();
  // Colliders first: a rebuilt fixture changes its carrier's mass, which the bodies then spread.
  if (std::exchange(membershipChanged_, false)) {
    changedColliders_.clear();
    // Any collider may be affected: a Rigidbody2D enabled on a parent becomes the carrier of
    // colliders on its children, though nothing in those colliders changed. This pass covers every
    // link, so the noted ones were dropped first.
    for (auto& link : colliders_) link->synchronize(carrierOf(link->collider()), true);
  } else if (fieldsChanged) {
    changedColliders_.clear();
    for (auto& link : colliders_)
      if (!link->upToDate()) synchronizeChanged(*link);
  } else {
    changedColliders_.visitInOrder([this](FixtureLink& link) {
      if (!link.upToDate()) synchronizeChanged(link);
    });
  }
  if (fieldsChanged) {
    changedBodies_.clear();
    for (auto& entry : bodies_)
      if (!entry.link->upToDate()) entry.link->synchronize();
  } else {
    changedBodies_.visitInOrder([](BodyLink& link) {
      if (!link.upToDate()) link.synchronize();
    });
  }
}

// Only a move can give a collider another carrier (a new parent), so only then is it looked for;
// a Rigidbody2D on the collider's own object carries it wherever the object goes.
void PhysicsWorld::synchronizeChanged(FixtureLink& link) {
  bool moved = link.placementChanged();
  // A collider without a carrier is looked up again after any move, as it may now sit under a
  // Rigidbody2D.
  bool carrierMayChange = moved && !(link.carrier() && &link.carrier()->object() == &link.collider().gameObject());
  link.synchronize(carrierMayChange ? carrierOf(link.collider()) : link.carrier(), moved);
}

BodyLink* PhysicsWorld::carrierOf(const Collider2D& collider) const {
  Rigidbody2D* rigidbody = nearestRigidbody(collider.gameObject());
  // The nearest Rigidbody2D may have no link, when it was enabled before this world was installed.
  // The collider then has no carrier; the search does not go on to a linked one further up.
  return rigidbody ? rigidbody->link_ : nullptr;
}

void PhysicsWorld::copyBodiesToObjects() {
  for (auto& entry : bodies_) {
    // This call also records whether the body is awake, so it must run once per body after each
    // step. A body awake after step 1 and asleep after step 2 is still looked at in step 2, and
    // skipped from step 3 while it sleeps.
    if (!entry.mayHaveMoved()) continue;
    BodyLink& link = *entry.link;
    if (!link.movedSinceCopy()) continue;
    const b2Body& body = link.body();
    link.object().setWorldPlacementFromPhysics({body.GetPosition().x, body.GetPosition().y},
                                               body.GetAngle() * kDegreesPerRadian);
    link.markCopied();
  }
}

void PhysicsWorld::attach(Rigidbody2D& rigidbody) {
  if (rigidbody.link_) return;
  auto made = std::make_unique<BodyLink>(*this, world_, rigidbody);
  BodyLink& link = *made;
  // The link lives on the heap, so the pointers to it stay valid when bodies_ grows and moves its
  // entries.
  bodies_.push_back({std::move(made), &link.body()});
  rigidbody.link_ = &link;
  // Numbers rise with each attach, so ordering links by them gives the same order as the vectors.
  link.place.order = nextLinkOrder_++;
  changedBodies_.note(link);
  link.object().watchPlacement(link);
  b2Body& body = link.body();
  body.SetLinearVelocity({rigidbody.pendingVelocity_.x, rigidbody.pendingVelocity_.y});
  body.SetAngularVelocity(rigidbody.pendingAngularVelocity_ / kDegreesPerRadian);
  body.ApplyForceToCenter({rigidbody.pendingForce_.x, rigidbody.pendingForce_.y}, true);
  // The body holds the force now; left here, it would be applied a second time when the component
  // is next enabled.
  rigidbody.pendingForce_ = {};
  membershipChanged_ = true;
}

void PhysicsWorld::detach(Rigidbody2D& rigidbody) {
  if (!rigidbody.link_) return;
  // Velocities stay with the component, for a body enabled again.
  rigidbody.pendingVelocity_ = rigidbody.velocity();
  // Both velocities must be read while link_ is set, because the getters ask the body only then.
  rigidbody.pendingAngularVelocity_ = rigidbody.angularVelocity();
  for (auto& collider : colliders_)
    if (collider->carrier() == rigidbody.link_) collider->forgetCarrier();
  // The noted list and the watching object must let go of the link before removeLink destroys it,
  // as the colliders carried by it just did.
  changedBodies_.forget(*rigidbody.link_);
  rigidbody.link_->object().unwatchPlacement(*rigidbody.link_);
  // The exchange clears link_ before the BodyLink is destroyed, so the component never points to a
  // dead link.
  removeLink(bodies_, std::exchange(rigidbody.link_, nullptr));
  membershipChanged_ = true;
}

void PhysicsWorld::attach(Collider2D& collider) {
  if (collider.link_) return;
  FixtureLink& link = *colliders_.emplace_back(std::make_unique<FixtureLink>(*this, world_, collider));
  collider.link_ = &link;
  link.place.order = nextLinkOrder_++;
  // Only this link is noted and membershipChanged_ stays as it is: a new collider changes no other
  // collider's carrier. The same holds when one leaves.
  changedColliders_.note(link);
  collider.gameObject().watchPlacement(link);
}

void PhysicsWorld::detach(Collider2D& collider) {
  if (!collider.link_) return;
  changedColliders_.forget(*collider.link_);
  collider.gameObject().unwatchPlacement(*collider.link_);
  removeLink(colliders_, std::exchange(collider.link_, nullptr));
}

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = world_.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 gravity) {
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y))
    throw std::invalid_argument("Physics2D::setGravity: gravity must be finite");
  world_.SetGravity({gravity.x, gravity.y});
  // Box2D leaves sleeping bodies asleep; under a new gravity they must move.
  for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

std::vector<Ref<Collider2D>> PhysicsWorld::overlapCircleAll(Vec2 centre, float radius) {
  if (!(radius >= 0) || !std::isfinite(radius) || !std::isfinite(centre.x) || !std::isfinite(centre.y))
    throw std::invalid_argument(
        "Physics2D::overlapCircleAll: needs a finite centre and a radius of 0 or more, got radius " +
        numberText(radius));
  synchronize();
  std::vector<Ref<Collider2D>> found;
  // A fresh number for each query makes the marks of earlier queries stale without resetting them.
  // In query 5, a collider with three fixtures is added at the first, which sets its mark to 5,
  // and skipped at the other two.
  ++queryMark_;
  CircleOverlapQuery query(world_, {centre.x, centre.y}, radius);
  for (FixtureLink* link : query.fixtures()) {
    if (link->queryMark == queryMark_) continue;  // a collider split into several fixtures counts once
    link->queryMark = queryMark_;
    found.push_back(link->collider().self<Collider2D>());
  }
  return found;
}

}  // namespace sg
