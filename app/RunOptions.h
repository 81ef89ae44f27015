#pragma once
// The command line of the `slingshot` executable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace sg {

/// The most frames a headless run or a dump list may name (over six months at 60 frames a second).
inline constexpr long kMostFrames = 1'000'000'000;

struct RunOptions {
  std::string scene;  ///< empty: the first scene of the build list (the main menu)
  bool headless = false;
  long frames = 600;
  std::string inputScript;
  std::string dumpFile;
  std::vector<long> dumpFrames;  ///< empty: every frame
  std::string screenshotFile;
  std::string saveDir;
  std::string contentDir;
  std::uint64_t seed = 1;
  bool seedGiven = false;  ///< --seed was on the command line (else an input script's seed holds)
  float frameTime = 1.0f / 60.0f;
  bool frameTimeGiven = false;
  int width = 1280;
  int height = 720;
  bool sizeGiven = false;                  ///< --width or --height was given
  Log::Level logLevel = Log::Level::Info;  ///< --log-level, -q (error) or -v (debug)
  std::string ads = "house";               ///< the advertising service's mode (see AdsMode)
};

/// The content folder of the run: --content, else the one beside the binary (installed or in the build
/// tree). Throws std::runtime_error naming the places it looked when there is none.
std::filesystem::path contentDirectory(const RunOptions& options);

/// The seed of the run before any input script's: --seed, else 1 in a headless run (a reproducible
/// check), else one taken from the clock, so that every play cuts differently.
std::uint64_t runSeed(const RunOptions& options);

/// Parses the command line; on --help or --version prints it and returns exit code 0, on a bad flag prints
/// one clear error and returns 2; otherwise returns nothing and fills `options`.
std::optional<int> parseRunOptions(int argc, char** argv, RunOptions& options);

}  // namespace sg
