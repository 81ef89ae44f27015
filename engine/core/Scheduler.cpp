// Routines, delayed calls, delayed removals and tweens.

#include "engine/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/World.h"

namespace sg {

Scheduler::~Scheduler() {
  for (auto& entry : routines_) destroyHandle(entry);
}

// Nulling the handle marks the entry as ended. The list walks skip such entries and erase them
// afterwards.
void Scheduler::destroyHandle(RoutineEntry& entry) {
  if (entry.handle) entry.handle.destroy();
  entry.handle = nullptr;
}

// The routine is listed only if it is still waiting after its first run; one that finishes without
// a wait never enters routines_.
void Scheduler::start(World& world, const Component& owner, Routine routine, double now) {
  RoutineEntry entry{owner.self(), routine.release()};
  resume(world, entry, now);
  if (entry.handle) routines_.push_back(entry);
}

// Entries are emptied but not erased, because this may be called from a routine during a walk over
// routines_, whose indices must stay valid.
void Scheduler::stopAll(const Component& owner) {
  for (auto& entry : routines_)
    if (entry.owner.tryGet() == &owner) destroyHandle(entry);
}

void Scheduler::resume(World& world, RoutineEntry& entry, double now) {
  Component* owner = entry.owner.tryGet();
  if (!owner) {
    destroyHandle(entry);
    return;
  }
  world.callMoment(*owner, Moment::Routine, [&entry] { entry.handle.resume(); });
  if (!entry.handle) return;  // stopped from inside itself
  // The owner may have been removed by the code that just ran; the routine then ends here instead
  // of being given another wait.
  if (entry.handle.done() || !entry.owner) {
    destroyHandle(entry);
    return;
  }
  RoutineWait& wait = entry.handle.promise().wait;
  entry.waitKind = wait.kind;
  // The wait counts from the actual time of resuming, not from the previous due time: resumed at
  // 2.0 with a wait of 0.5, it is due at 2.5.
  entry.dueTime = now + wait.seconds;
  entry.waitStep = physicsSteps_;
}

void Scheduler::resumeAfterPhysicsStep(World& world, double now) {
  resumeWhere(world, now, [this](const RoutineEntry& e) {
    return e.waitKind == RoutineWait::Kind::PhysicsStep && physicsSteps_ > e.waitStep;
  });
}

// Only a routine that resumes is copied out: it may start others, which can move the list.
template <class IsDue>
void Scheduler::resumeWhere(World& world, double now, IsDue isDue) {
  for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
    if (!routines_[i].handle || !isDue(routines_[i])) continue;
    RoutineEntry entry = routines_[i];
    resume(world, entry, now);
    routines_[i] = entry;
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

void Scheduler::invoke(const Component& owner, double dueTime, std::function<void()> call) {
  addCall({owner.self(), {}, dueTime, std::move(call)});
}

void Scheduler::removeAt(const Ref<GameObject>& object, double dueTime) { addCall({{}, object, dueTime, {}}); }

void Scheduler::addCall(DelayedCall call) {
  if (calls_.size() == calls_.capacity()) eraseDoneLead();  // the room of done calls before more room
  noteWaiting(call.dueTime);
  // Calls made in order of due time (one delay, made frame after frame) let a walk stop early.
  if (!(latestDue_ <= call.dueTime)) callsByDue_ = false;
  latestDue_ = call.dueTime;
  calls_.push_back(std::move(call));
}

std::shared_ptr<TweenState> Scheduler::addTween(TweenState tween) {
  tweens_.push_back(std::make_shared<TweenState>(std::move(tween)));
  return tweens_.back();
}

void Scheduler::runDue(World& world, double now) {
  resumeWhere(world, now, [now](const RoutineEntry& e) {
    return e.waitKind != RoutineWait::Kind::PhysicsStep && now >= e.dueTime;
  });
  runDueCalls(world, now);
  advanceTweens(world, now);
}

// Written so that a due time that is not a number counts as due, as the walk's test takes it.
void Scheduler::noteWaiting(double dueTime) {
  if (!(earliestCall_ <= dueTime)) earliestCall_ = dueTime;
}

void Scheduler::runDueCalls(World& world, double now) {
  // A frame before the earliest due time has nothing to run: the calls are not walked.
  if (now < earliestCall_) return;
  earliestCall_ = std::numeric_limits<double>::infinity();
  // Counted from the first waiting call: a call that schedules more may erase the done lead,
  // which moves every entry but keeps its place behind the first waiting one.
  std::size_t done = 0;
  const bool byDue = callsByDue_;
  for (std::size_t k = 0, n = calls_.size() - firstCall_; k < n; ++k) {
    DelayedCall& entry = calls_[firstCall_ + k];
    if (now < entry.dueTime) {
      noteWaiting(entry.dueTime);
      if (byDue) break;  // every later call is due no sooner
      continue;
    }
    entry.done = true;
    ++done;
    if (entry.removal) {
      world.destroyAtEndOfFrame(*entry.removal);
    } else if (Component* owner = entry.owner.tryGet()) {
      std::function<void()> call = std::move(entry.call);  // the call may schedule more, growing calls_
      world.callMoment(*owner, Moment::DelayedCall, call);
    }
  }
  dropCallsIf([](const DelayedCall& c) { return c.done; }, done);
}

// Calls fall due mostly in the order they were made, so the done ones usually lead the list: they
// are passed over and freed together later, instead of moving every waiting call down each frame.
// Once the lead holds all `count` calls to drop, the rest of the list is not searched.
template <class Predicate>
void Scheduler::dropCallsIf(Predicate drop, std::size_t count) {
  for (; firstCall_ < calls_.size() && drop(calls_[firstCall_]); --count) calls_[firstCall_++] = {};
  if (firstCall_ * 2 >= calls_.size()) eraseDoneLead();
  if (count > 0)
    calls_.erase(std::remove_if(calls_.begin() + static_cast<std::ptrdiff_t>(firstCall_), calls_.end(), drop),
                 calls_.end());
  // Dropping keeps the order of those left; once none is left, the calls made next start afresh.
  if (firstCall_ == calls_.size()) {
    callsByDue_ = true;
    latestDue_ = -std::numeric_limits<double>::infinity();
  }
}

void Scheduler::eraseDoneLead() {
  calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(firstCall_));
  firstCall_ = 0;
}

void Scheduler::advanceTweens(World& world, double now) {
  for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
    std::shared_ptr<TweenState> tween = tweens_[i];
    GameObject* object = tween->object.tryGet();
    if (tween->done || !object) {
      tween->done = true;
      continue;
    }
    // Progress is the elapsed share of the duration: started at 10 with a duration of 2, time 10.5
    // gives 0.25. A duration of zero or less counts as complete, which also avoids dividing by
    // zero.
    float t = tween->duration > 0 ? static_cast<float>((now - tween->startTime) / tween->duration) : 1.0f;
    if (t < 1) {
      object->setPosition(tween->from + (tween->to - tween->from) * t);
      continue;
    }
    // Sets the exact target, since the last frame usually lands past the end and t would
    // overshoot.
    object->setPosition(tween->to);
    tween->done = true;
    if (tween->onComplete) world.guard(object->name() + ": tween", Moment::TweenComplete, tween->onComplete);
  }
  std::erase_if(tweens_, [](const auto& t) { return t->done; });
}

void Scheduler::dropOrphans() {
  for (auto& entry : routines_)
    if (!entry.owner) destroyHandle(entry);
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
  dropCallsIf([](const DelayedCall& c) { return c.removal ? !c.removal : !c.owner; });
  std::erase_if(tweens_, [](const auto& t) { return t->done || !t->object; });
}

}  // namespace sg
