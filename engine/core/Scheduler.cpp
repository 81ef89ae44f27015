// Routines, delayed calls, delayed removals and tweens.

#include "engine/core/Scheduler.h"

#include <algorithm>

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
  for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
    // Works on a copy and writes it back, since the resumed routine may start others and make
    // routines_ reallocate, which would leave a reference dangling.
    RoutineEntry entry = routines_[i];
    // A routine that began waiting during step 5 has waitStep 5, so it is passed over after that
    // step and resumes after step 6.
    if (entry.handle && entry.waitKind == RoutineWait::Kind::PhysicsStep && physicsSteps_ > entry.waitStep) {
      resume(world, entry, now);
      routines_[i] = entry;
    }
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

void Scheduler::invoke(const Component& owner, double dueTime, std::function<void()> call) {
  calls_.push_back({owner.self(), {}, dueTime, std::move(call)});
}

void Scheduler::removeAt(const Ref<GameObject>& object, double dueTime) { calls_.push_back({{}, object, dueTime, {}}); }

std::shared_ptr<TweenState> Scheduler::addTween(TweenState tween) {
  tweens_.push_back(std::make_shared<TweenState>(std::move(tween)));
  return tweens_.back();
}

// Routines come first, then calls, then tweens, and each list's size is read when its own walk
// starts. A call with no delay that a routine schedules here therefore still runs in this pass,
// while one scheduled by another delayed call waits for the next.
void Scheduler::runDue(World& world, double now) {
  for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
    RoutineEntry entry = routines_[i];
    if (entry.handle && entry.waitKind != RoutineWait::Kind::PhysicsStep && now >= entry.dueTime) {
      resume(world, entry, now);
      routines_[i] = entry;
    }
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
  runDueCalls(world, now);
  advanceTweens(world, now);
}

void Scheduler::runDueCalls(World& world, double now) {
  for (std::size_t i = 0, n = calls_.size(); i < n; ++i) {
    if (now < calls_[i].dueTime) continue;
    calls_[i].done = true;
    // If the object of a delayed removal is already gone, this test fails and the owner is empty
    // as well, so the entry is simply discarded.
    if (calls_[i].removal) {
      world.destroyAtEndOfFrame(*calls_[i].removal);
    } else if (Component* owner = calls_[i].owner.tryGet()) {
      std::function<void()> call = std::move(calls_[i].call);  // the call may schedule more, growing calls_
      world.callMoment(*owner, Moment::DelayedCall, call);
    }
  }
  std::erase_if(calls_, [](const DelayedCall& c) { return c.done; });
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
  // A removal entry has no owner, so it is kept while its object lives and dropped through the
  // empty owner once the object is gone. Call entries depend on their owner alone.
  std::erase_if(calls_, [](const DelayedCall& c) { return c.removal ? !c.removal : !c.owner; });
  std::erase_if(tweens_, [](const auto& t) { return t->done || !t->object; });
}

}  // namespace sg
