#include "engine/physics/ContactRecorder.h"

#include <functional>

namespace sg {

namespace {
FixtureLink* linkOf(b2Fixture* fixture) { return reinterpret_cast<FixtureLink*>(fixture->GetUserData().pointer); }
}  // namespace

ContactRecorder::Pair ContactRecorder::pairOf(b2Contact& contact) {
  const FixtureLink* a = linkOf(contact.GetFixtureA());
  const FixtureLink* b = linkOf(contact.GetFixtureB());
  return std::less<const FixtureLink*>()(a, b) ? Pair(a, b) : Pair(b, a);
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  if (++touching_[pairOf(*contact)] > 1) return;
  ContactRecord record;
  record.a = linkOf(contact->GetFixtureA());
  record.b = linkOf(contact->GetFixtureB());
  record.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  record.velocityA = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
  record.velocityB = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
  if (!record.trigger && contact->GetManifold()->pointCount > 0) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    record.point = manifold.points[0];
  }
  begun_.push_back(record);
}

void ContactRecorder::EndContact(b2Contact* contact) {
  auto it = touching_.find(pairOf(*contact));
  if (it != touching_.end() && --it->second == 0) touching_.erase(it);
}

std::vector<ContactRecord> ContactRecorder::takeBegun() { return std::exchange(begun_, {}); }

}  // namespace sg
