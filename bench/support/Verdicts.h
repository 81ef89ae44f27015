#pragma once
// What every bench shares: timing a piece of work, the median of the iterations, and the verdicts
// (each figure beside its limit) that a bench prints at the end; its exit code is 1 when one is over.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace sg::bench {

inline double secondsOf(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Verdict {
  std::string name;
  double value, limit;
  std::string unit;  ///< how value and limit read: "x" for a ratio, "ms", ...
};

inline std::vector<Verdict>& verdicts() {
  static std::vector<Verdict> all;
  return all;
}

/// Prints every verdict; returns the exit code: 0 when all are within their limits.
inline int reportVerdicts() {
  bool within = true;
  for (const Verdict& v : verdicts()) {
    bool ok = v.value <= v.limit;
    within = within && ok;
    std::printf("%s = %.3f %s (limit %.2f %s) %s\n", v.name.c_str(), v.value, v.unit.c_str(), v.limit, v.unit.c_str(),
                ok ? "within" : "OVER");
  }
  return within ? 0 : 1;
}

/// A bench's whole main: runs the benchmarks, then reports the verdicts.
inline int runAndReport(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return reportVerdicts();
}

}  // namespace sg::bench
