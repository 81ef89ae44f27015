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
#include <unordered_map>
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
  /// The contacts that began since the last call, in Box2D's order; the caller owns them.
  std::vector<ContactRecord> takeBegun();

 private:
  using Pair = std::pair<const FixtureLink*, const FixtureLink*>;
  struct PairHash {
    std::size_t operator()(const Pair& p) const {
      return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
    }
  };
  static Pair pairOf(b2Contact& contact);

  std::unordered_map<Pair, int, PairHash> touching_;  // fixture contacts touching per collider pair
  std::vector<ContactRecord> begun_;
};

}  // namespace sg
