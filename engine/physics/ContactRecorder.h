#pragma once
// Box2D's contact listener: it only writes down what began during a step.
//
// It runs inside b2World::Step, where nothing may be created or destroyed, so it
// copies out the two fixtures' links, a contact point and the velocities, and
// the reports are delivered after the step. A collider split into several
// fixtures touches another collider once: only the first touching pair of
// fixtures counts as the contact's beginning.

#include <box2d/box2d.h>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace sg {

struct FixtureLink;

struct ContactRecord {
  FixtureLink* a = nullptr;
  FixtureLink* b = nullptr;
  b2Vec2 point = b2Vec2_zero;  // world metres; zero for a trigger
  b2Vec2 velocityA = b2Vec2_zero, velocityB = b2Vec2_zero;
  bool trigger = false;
};

class ContactRecorder : public b2ContactListener {
 public:
  /// Called by Box2D inside the step (and while fixtures are destroyed).
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  /// Swaps the contacts that began since the last call, in Box2D's order, into `into` (cleared
  /// first); the two lists trade their room, so a steady stream of contacts allocates nothing.
  void takeBegun(std::vector<ContactRecord>& into);

 private:
  using Pair = std::pair<const FixtureLink*, const FixtureLink*>;
  struct Touching {
    Pair pair;
    int fixtureContacts = 0;
  };
  static Pair pairOf(b2Contact& contact);
  std::vector<Touching>::iterator find(const Pair& pair);

  // Fixture contacts touching per collider pair, sorted by pair: a flat list keeps its room, so
  // contacts that begin and end allocate nothing once it has grown.
  std::vector<Touching> touching_;
  std::vector<ContactRecord> begun_;
};

}  // namespace sg
