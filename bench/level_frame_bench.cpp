// A shipped level played headless as a player plays it: level 5 with every game rule, three balls
// pulled back and thrown into its towers, 30 seconds of game time a run.
//
// Two figures, each against its limit:
//   outside Box2D: the share of a frame's time spent anywhere but in Box2D's own step (the
//     engine, the game's behaviours, routines, the record); at most 15%.
//   allocations: heap allocations per quiet frame, counted by a global operator new hook. A quiet
//     frame makes or removes no object, begins no contact and schedules no routine, delayed call
//     or tween (each of those may allocate for what it keeps); at most 0. The first turn is
//     left out: each sound, line and list gets its room once. The count of quiet frames is shown
//     beside the figure: most frames of a turn are quiet.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "bench/support/Verdicts.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/setup/GameEngine.h"
#include "game/level/GameManager.h"
#include "game/slingshot/SlingShot.h"

namespace {
std::atomic<long> allocations{0};
}

// The replacements pair malloc with free by design; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace sg {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 30 * 60;
constexpr int kWarmUpFrames = 10 * 60;  // the first turn: each sound, line and list gets its room once
constexpr double kOutsideBox2DLimit = 0.15;
constexpr double kQuietAllocationLimit = 0;
const Vec2 kPull{-1.2f, -0.5f};  // from the bird's wait point: a medium shot into the towers

/// A pointer that pulls the waiting bird back and lets go, once per turn.
class Thrower : public InputBackend {
 public:
  bool poll(long, InputState& state) override {
    state.pointerDown = state.pointerUp = false;
    GameManager* level = GameManager::instance.tryGet();
    if (!level) return true;
    if (GameManager::CurrentGameState == GameState::Start) {
      tap(state);
    } else if (GameManager::CurrentGameState == GameState::Playing) {
      pull(state, *level->slingshot);
    }
    return true;
  }

 private:
  void tap(InputState& state) {
    state.pointerDown = !held_;
    state.pointerUp = held_;
    held_ = !held_;
  }
  void pull(InputState& state, SlingShot& slingshot) {
    Ref<Camera> camera = Camera::main();
    if (!camera || !slingshot.BirdToThrow) return;
    if (slingshot.slingshotState == SlingshotState::BirdFlying) return;
    Vec2 bird = slingshot.BirdToThrow->position().xy();
    Vec2 at = framesHeld_ == 0 ? bird : bird + kPull * std::min(1.0f, framesHeld_ / 10.0f);
    state.pointer = camera->worldToScreenPoint(Vec3(at)).xy();
    if (framesHeld_ == 0) state.pointerDown = true;
    state.pointerHeld = framesHeld_ < 20;
    if (framesHeld_ == 20) {
      state.pointerUp = true;
      framesHeld_ = -1;
    }
    ++framesHeld_;
  }
  bool held_ = false;
  int framesHeld_ = 0;
};

struct RunFigures {
  double frameSeconds = 0, box2dSeconds = 0;
  long quietFrames = 0, quietAllocations = 0;
};

RunFigures playLevel5() {
  std::filesystem::path save =
      std::filesystem::temp_directory_path() / ("slingshot-level-bench-" + std::to_string(::getpid()));
  RunFigures figures;
  {
    GameEngineOptions options;
    options.saveDir = save;
    std::unique_ptr<Engine> engine = makeGameEngine(options);
    engine->setInput(std::make_unique<Thrower>());
    engine->loadSceneNow("5");
    auto* physics = dynamic_cast<PhysicsWorld*>(engine->physics());
    double box2dBefore = physics->box2dSeconds();
    for (int frame = 0; frame < kFrames; ++frame) {
      std::size_t objectsBefore = engine->world().objects().size();
      std::size_t pendingBefore = engine->scheduler().pendingCount();
      long contactsBefore = physics->contactsBegun();
      long allocationsBefore = allocations.load();
      figures.frameSeconds += bench::secondsOf([&] { engine->runFrame(kFrame); });
      long made = allocations.load() - allocationsBefore;
      bool quiet = engine->world().objects().size() == objectsBefore && physics->contactsBegun() == contactsBefore &&
                   engine->scheduler().pendingCount() <= pendingBefore;
      if (frame >= kWarmUpFrames && quiet) {
        ++figures.quietFrames;
        figures.quietAllocations += made;
      }
    }
    figures.box2dSeconds = physics->box2dSeconds() - box2dBefore;
  }
  std::filesystem::remove_all(save);
  return figures;
}

void level5WithThrows(benchmark::State& state) {
  std::vector<double> outside;
  RunFigures last;
  for (auto _ : state) {
    last = playLevel5();
    outside.push_back(1.0 - last.box2dSeconds / last.frameSeconds);
    state.SetIterationTime(last.frameSeconds);
  }
  double perQuietFrame = last.quietFrames ? double(last.quietAllocations) / double(last.quietFrames) : 0;
  state.counters["outside_box2d"] = bench::median(outside);
  state.counters["quiet_frames"] = double(last.quietFrames);
  state.counters["allocations_per_quiet_frame"] = perQuietFrame;
  bench::verdicts().push_back(
      {"level 5 with throws: frame time outside Box2D's step", bench::median(outside), kOutsideBox2DLimit, "share"});
  bench::verdicts().push_back(
      {"level 5 with throws: heap allocations per quiet frame", perQuietFrame, kQuietAllocationLimit, "allocations"});
}

BENCHMARK(level5WithThrows)
    ->Name("Level5WithThrows/30s")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace sg

int main(int argc, char** argv) { return sg::bench::runAndReport(argc, argv); }
