/*
 * Turns a step's contact records into reports made of handles, then calls the collision or trigger
 * handlers of both sides. prepare() reads the fixture links, so these must still exist; deliver()
 * uses only the handles, and handlers may therefore remove objects. Before each call the handles
 * are tested again.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/physics/FixtureLink.h"

namespace sg {

namespace {
Vec2 vec(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

void ContactDispatcher::prepare(const std::vector<ContactRecord>& records) {
  reports_.clear();
  for (const ContactRecord& r : records) {
    Report& report = reports_.emplace_back();
    report.point = vec(r.point);
    report.trigger = r.trigger;
    const FixtureLink* links[2] = {r.a, r.b};
    b2Vec2 velocities[2] = {r.velocityA, r.velocityB};
    for (int i = 0; i < 2; ++i) {
      Collider2D& collider = links[i]->collider();
      report.sides[i] = {collider.self<Collider2D>(), links[i]->involvedObject().self(), collider.object(),
                         vec(velocities[i])};
    }
  }
}

void ContactDispatcher::deliver(World& world) const {
  // Tested again for the second side, as a handler of the first may have removed a collider.
  for (const Report& report : reports_)
    for (int side = 0; side < 2 && report.alive(); ++side) deliverTo(world, report, side);
}

void ContactDispatcher::deliverTo(World& world, const Report& report, int side) {
  const Side& self = report.sides[side];
  const Side& other = report.sides[1 - side];
  if (report.trigger) {
    TriggerContact contact{other.own, other.collider};
    auto call = [&contact](Component& c) { c.onTriggerEnter(contact); };
    callEach(world, report, self.involved, Moment::TriggerEnter, call);
    // When the collider sits on the involved object itself, its components would otherwise hear
    // the contact twice.
    if (!(self.own == self.involved)) callEach(world, report, self.own, Moment::TriggerEnter, call);
  } else {
    // The velocity is the other side's as seen from this one: 3 here and -2 there gives -5, and
    // the opposite side gets 5.
    Collision collision{other.involved, other.collider, self.collider, report.point, other.velocity - self.velocity};
    auto call = [&collision](Component& c) { c.onCollisionEnter(collision); };
    callEach(world, report, self.involved, Moment::CollisionEnter, call);
    if (!(self.own == self.involved)) callEach(world, report, self.own, Moment::CollisionEnter, call);
  }
}

template <class Call>
void ContactDispatcher::callEach(World& world, const Report& report, const Ref<GameObject>& object, Moment moment,
                                 Call call) {
  if (!object) return;
  // The components the object has now; a handler may add more (they hear the next contact) and
  // a removal frees nothing before the end of the frame.
  const GameObject& target = *object;
  // Goes by index because a handler that adds a component may reallocate the list.
  for (std::size_t i = 0, n = target.components_.size(); i < n; ++i) {
    if (!report.alive() || !object) return;
    Component* c = target.components_[i].get();
    if (c->isActiveAndEnabled()) world.callMoment(*c, moment, [&] { call(*c); });
  }
}

}  // namespace sg
