// Costs of the saved-progress record. Each benchmark reports its time and a "ratio_to_limit"
// counter: time per iteration divided by the limit it must stay under (below 1 is within it); the
// program prints each verdict at the end and exits 1 when one is over.
//   - a read whose key is built by concatenation each time, as the store's per-frame refresh does,
//     against 100 ns;
//   - a flush of 50 changed keys, against one frame at 60 Hz (16.7 ms), the time a flush has
//     before it delays the frame it ends.
// The record lives in a fresh directory under the system temp folder (set TMPDIR to measure
// another disk).

#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include "bench/support/Verdicts.h"

#include <chrono>
#include <string>

namespace {

constexpr double kReadLimitSeconds = 100e-9;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kLevels = 60;
constexpr int kBallLooks = 12;
constexpr int kKeysPerFlush = 50;

// A record as a player who has seen both worlds and the store would have.
void fillLikeAPlayer(sg::PrefsStore& store) {
  for (const char* key : {"Sound", "Music", "summerPanel", "BallNum", "newselect"}) {
    store.write(key, 1);
  }
  for (int level = 1; level <= kLevels; ++level) {
    store.write("Level" + std::to_string(level) + "Cleared", 1);
    store.write("Level" + std::to_string(level) + "Star", 3);
  }
  for (int look = 0; look < kBallLooks; ++look) {
    store.write("Ball" + std::to_string(look) + "Locked", look > 2);
    store.write("Ball" + std::to_string(look) + "Selected", look == 0);
  }
  store.flush();
}

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void reportRatioToLimit(benchmark::State& state, const char* name, Seconds total, double limitSeconds) {
  const double ratio = total.count() / static_cast<double>(state.iterations()) / limitSeconds;
  state.counters["ratio_to_limit"] = ratio;
  sg::bench::verdicts().push_back({std::string(name) + ": time over its limit", ratio, 1, "x"});
}

void BM_ReadWithConcatenatedKey(benchmark::State& state) {
  sg::testing::TemporaryDirectory dir;
  auto store = sg::PrefsStore::open(dir.path(), [](const std::string&) {});
  fillLikeAPlayer(*store);
  int level = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    level = level % kLevels + 1;
    const std::string key = "Level" + std::to_string(level) + "Star";
    benchmark::DoNotOptimize(store->read(key));
  }
  reportRatioToLimit(state, "read with a concatenated key", Clock::now() - start, kReadLimitSeconds);
}
BENCHMARK(BM_ReadWithConcatenatedKey)->Iterations(1000000);

void BM_Flush50ChangedKeys(benchmark::State& state) {
  sg::testing::TemporaryDirectory dir;
  auto store = sg::PrefsStore::open(dir.path(), [](const std::string&) {});
  fillLikeAPlayer(*store);
  std::int32_t round = 0;
  Seconds total{0};
  for (auto _ : state) {
    ++round;
    for (int level = 1; level <= kKeysPerFlush; ++level) {
      store->write("Level" + std::to_string(level) + "Star", round);
    }
    const auto start = Clock::now();
    store->flush();
    const Seconds flushTime = Clock::now() - start;
    state.SetIterationTime(flushTime.count());
    total += flushTime;
  }
  if (store->hasUnsavedChanges()) {
    state.SkipWithError("flush failed");
  }
  reportRatioToLimit(state, "flush of 50 changed keys", total, kFrameSeconds);
}
BENCHMARK(BM_Flush50ChangedKeys)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(101);

}  // namespace

int main(int argc, char** argv) { return sg::bench::runAndReport(argc, argv); }
