/*
 * Listens to Box2D's contacts and records one beginning per pair of links, however many of their
 * fixtures touch. touching_ holds the pairs sorted, each with its count of fixture contacts.
 * takeBegun() hands over the beginnings gathered since the last call.
 */
#include "engine/physics/ContactRecorder.h"

#include <algorithm>

#include <functional>

namespace sg {

namespace {
FixtureLink* linkOf(b2Fixture* fixture) { return reinterpret_cast<FixtureLink*>(fixture->GetUserData().pointer); }
}  // namespace

ContactRecorder::Pair ContactRecorder::pairOf(b2Contact& contact) {
  const FixtureLink* a = linkOf(contact.GetFixtureA());
  const FixtureLink* b = linkOf(contact.GetFixtureB());
  // Ordered so that either fixture order gives the same pair; std::less orders unrelated pointers
  // reliably.
  return std::less<const FixtureLink*>()(a, b) ? Pair(a, b) : Pair(b, a);
}

std::vector<ContactRecorder::Touching>::iterator ContactRecorder::find(const Pair& pair) {
  return std::lower_bound(touching_.begin(), touching_.end(), pair,
                          [](const Touching& t, const Pair& p) { return t.pair < p; });
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  Pair pair = pairOf(*contact);
  auto it = find(pair);
  if (it != touching_.end() && it->pair == pair) {
    ++it->fixtureContacts;
    return;
  }
  touching_.insert(it, {pair, 1});
  ContactRecord record;
  record.a = linkOf(contact->GetFixtureA());
  record.b = linkOf(contact->GetFixtureB());
  record.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  // Read now, before the solver responds to this contact and changes the velocities.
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
  Pair pair = pairOf(*contact);
  auto it = find(pair);
  // With two fixture contacts the count goes 1, 2, 1, 0; only at 0 can a new touch be recorded.
  if (it != touching_.end() && it->pair == pair && --it->fixtureContacts == 0) touching_.erase(it);
}

void ContactRecorder::takeBegun(std::vector<ContactRecord>& into) {
  into.clear();
  // The swap also leaves the caller's emptied vector here, so its room is reused.
  into.swap(begun_);
}

}  // namespace sg
