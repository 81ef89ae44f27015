#pragma once
// Game time, the global time scale, delayed calls and timed routines.
//
// Game time advances by frame time × time scale; at time scale 0 it stands
// still, and so do physics steps, routine waits and delayed calls. A routine is
// a C++20 coroutine returning `Routine`; it belongs to the component that
// started it and is dropped, without resuming, when that component's object is
// removed. Take routine parameters by value: after every co_await the
// scheduler, not the routine, guarantees the owner still exists.

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/platform/scene.h"

namespace sg {

namespace Time {
/// Seconds of game time this frame took (0 while the time scale is 0).
float deltaTime();
/// Seconds between physics steps (0.02).
float fixedDeltaTime();
/// Seconds of game time since the application started.
float time();
float timeScale();
/// Sets the global time scale; 0 stops game time, 1 is normal speed.
void setTimeScale(float scale);
/// Frames run since the application started.
long frameCount();
}  // namespace Time

/// Suspends a routine for `seconds` of game time.
struct WaitSeconds {
  float seconds;
};
/// Suspends a routine until the next physics step has run.
struct WaitPhysicsStep {};

/// What a routine is waiting for; read by the engine's scheduler.
struct RoutineWait {
  enum class Kind { None, Seconds, PhysicsStep } kind = Kind::None;
  float seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    std::suspend_always await_transform(WaitSeconds w) {
      wait = {RoutineWait::Kind::Seconds, w.seconds};
      return {};
    }
    std::suspend_always await_transform(WaitPhysicsStep) {
      wait = {RoutineWait::Kind::PhysicsStep, 0};
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  /// Hands the coroutine over to the scheduler (engine use).
  Handle release() { return std::exchange(handle_, nullptr); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

/// Starts a routine owned by `owner`: it runs now up to its first wait.
void startRoutine(const Component& owner, Routine routine);
/// Stops every routine owned by `owner`.
void stopRoutines(const Component& owner);
/// Calls `call` after `delaySeconds` of game time, unless `owner`'s object is removed first.
void invoke(const Component& owner, float delaySeconds, std::function<void()> call);

/// A lasting address for a method of T, the same for every call with that method: a delayed call
/// then holds two plain pointers, which std::function keeps without allocating (a method pointer
/// itself is too big for that, and the level controller schedules its outcome every frame).
template <class T>
void (T::*const* lastingMethod(void (T::*method)()))() {
  static std::vector<std::unique_ptr<void (T::*)()>> methods;  // a class delays few methods
  for (const auto& known : methods)
    if (*known == method) return known.get();
  return methods.emplace_back(std::make_unique<void (T::*)()>(method)).get();
}

/// A delayed call of a component's own method: invoke(this, &GameManager::WinCode, 1.7f).
template <class T>
void invoke(T* owner, void (T::*method)(), float delaySeconds) {
  invoke(*owner, delaySeconds, [owner, lasting = lastingMethod(method)] { (owner->**lasting)(); });
}

}  // namespace sg
