#pragma once
// Delivers the contacts a step began to the behaviours of both sides.
//
// Records are turned into handles before any game code runs; from then on a
// handler may remove anything. A report goes to each side's involved object
// (the one carrying the collider's rigid body, else the collider's own object)
// and, when that differs, to the collider's own object too. A report stops
// being delivered once either collider is gone.

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/ContactRecorder.h"
#include "game/platform/physics.h"

namespace sg {

class ContactDispatcher {
 public:
  /// Converts what the recorder wrote into handle-based reports, in place of the last step's
  /// (their room is reused); call right after the step.
  void prepare(const std::vector<ContactRecord>& records);
  /// Calls onCollisionEnter / onTriggerEnter on every enabled component of both sides, via World::callMoment.
  void deliver(World& world) const;

 private:
  struct Side {
    Ref<Collider2D> collider;
    Ref<GameObject> involved;  // carries the collider's rigid body, or is the collider's own object
    Ref<GameObject> own;
    Vec2 velocity;
  };
  struct Report {
    Side sides[2];
    Vec2 point;
    bool trigger = false;
    bool alive() const { return sides[0].collider && sides[1].collider; }
  };
  static void deliverTo(World& world, const Report& report, int side);
  template <class Call>
  static void callEach(World& world, const Report& report, const Ref<GameObject>& object, Moment moment, Call call);

  std::vector<Report> reports_;
};

}  // namespace sg
