#pragma once
// Deferred work owned by components and objects: timed routines, delayed calls
// and tweens. Each entry holds its owner's lifeline; when the owner is removed
// the entry is dropped without running (a routine is destroyed without
// resuming). Entries added while the scheduler walks a list join the next walk.
// "Wait one physics step" resumes after the first step that begins after the
// wait started, so a routine started inside a step's contact report waits for
// the following step.

#include <coroutine>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/platform/scene.h"
#include "game/platform/time.h"
#include "game/platform/tween.h"

namespace sg {

class World;

struct TweenState {
  Ref<GameObject> object;
  Vec3 from, to;
  double startTime = 0;
  float duration = 0;
  std::function<void()> onComplete;
  bool done = false;
};

class Scheduler {
 public:
  Scheduler() { calls_.reserve(kCallRoom); }
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  /// Starts a routine for `owner`, running it at once to its first wait.
  void start(World& world, const Component& owner, Routine routine, double now);
  /// Ends every routine of `owner` without resuming it.
  void stopAll(const Component& owner);
  /// Calls `call` once game time reaches `dueTime`, unless `owner` is removed first.
  void invoke(const Component& owner, double dueTime, std::function<void()> call);
  /// Removes `object` once game time reaches `dueTime` (unless it is gone already).
  void removeAt(const Ref<GameObject>& object, double dueTime);
  std::shared_ptr<TweenState> addTween(TweenState tween);

  /// Counts a physics step as begun (before its every-step moments).
  void beginPhysicsStep() { ++physicsSteps_; }
  /// Resumes routines waiting for a physics step that has now run.
  void resumeAfterPhysicsStep(World& world, double now);
  /// Resumes routines whose wait is over, runs due delayed calls and removals, advances tweens.
  void runDue(World& world, double now);
  /// Drops every entry whose owner is gone.
  void dropOrphans();
  /// How many routines, delayed calls, removals and tweens are waiting (benches tell quiet frames by it).
  std::size_t pendingCount() const { return routines_.size() + calls_.size() - firstCall_ + tweens_.size(); }

 private:
  // The level controller schedules its outcome every frame for up to two seconds: some 120 calls
  // wait, and as many done ones lie before them until they are freed. With room for all of them
  // a call is never made by moving the waiting ones down first.
  static constexpr std::size_t kCallRoom = 256;
  struct RoutineEntry {
    Ref<Component> owner;
    Routine::Handle handle;
    RoutineWait::Kind waitKind = RoutineWait::Kind::None;
    double dueTime = 0;
    long waitStep = 0;
  };
  struct DelayedCall {
    Ref<Component> owner;
    Ref<GameObject> removal;  // set for a delayed removal instead of a call
    double dueTime = 0;
    std::function<void()> call;
    bool done = false;
  };
  void resume(World& world, RoutineEntry& entry, double now);
  /// Resumes each routine that `isDue` picks, then drops the finished ones.
  template <class IsDue>
  void resumeWhere(World& world, double now, IsDue isDue);
  /// Lowers the earliest due time of the waiting calls to `dueTime`.
  void noteWaiting(double dueTime);
  void advanceTweens(World& world, double now);
  void runDueCalls(World& world, double now);
  void addCall(DelayedCall call);
  /// Drops the calls `drop` picks; `count`, when known, is how many it picks.
  template <class Predicate>
  void dropCallsIf(Predicate drop, std::size_t count = std::numeric_limits<std::size_t>::max());
  void eraseDoneLead();
  static void destroyHandle(RoutineEntry& entry);

  std::vector<RoutineEntry> routines_;
  std::vector<DelayedCall> calls_;  // those before firstCall_ are done and emptied
  std::size_t firstCall_ = 0;
  double earliestCall_ = std::numeric_limits<double>::infinity();  // no waiting call is due before it
  bool callsByDue_ = true;  // the calls lie in order of due time (as made, since the list was last empty)
  double latestDue_ = -std::numeric_limits<double>::infinity();  // the due time of the call made last
  std::vector<std::shared_ptr<TweenState>> tweens_;
  long physicsSteps_ = 0;
};

}  // namespace sg
