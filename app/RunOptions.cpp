// Flags of the slingshot executable, parsed with CLI11. Every number is checked as text before it is
// converted, so that an overflowing or negative value is an error rather than a wrapped or saturated one.

#include "app/RunOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cmath>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/services/AdsMode.h"

namespace sg {

namespace {

/// A whole number written in decimal digits that fits T and lies in [least, most].
template <class T>
CLI::Validator wholeNumber(T least, T most) {
  // Kept as text because it serves twice: in the error message and as the validator's description.
  std::string range = "a whole number from " + std::to_string(least) + " to " + std::to_string(most);
  return CLI::Validator(
      [least, most, range](std::string& text) -> std::string {
        T value{};
        // from_chars stops at the first character it can't use and reports overflow, so 12x fails
        // on the end check and a number too big for T fails on the fault. For a signed T it would
        // read -0 as 0, which lies in range; the digits-only test below refuses that.
        auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        bool ok = !text.empty() && fault == std::errc() && end == text.data() + text.size() && value >= least &&
                  value <= most && text.find_first_not_of("0123456789") == std::string::npos;
        // CLI11 takes an empty string as acceptance and any other text as the error to show.
        return ok ? std::string() : "expected " + range + ", got '" + text + "'";
      },
      range);
}

// An empty saveDir is also what an absent --save-dir leaves behind, so an empty argument is
// refused rather than taken for no flag.
const CLI::Validator kNotEmpty(
    [](std::string& text) {
      return text.empty() ? std::string("expected a folder, got an empty text") : std::string();
    },
    "not empty");

const CLI::Validator kFrameTime(
    [](std::string& text) -> std::string {
      double seconds = 0;
      // from_chars ignores the locale and reads exponents, so 1e-2 gives 0.01. It also reads inf
      // and nan, which the range test refuses, as it does 0 and 1.5.
      auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seconds);
      bool ok = fault == std::errc() && end == text.data() + text.size() && std::isfinite(seconds) && seconds > 0 &&
                seconds <= 1;
      return ok ? std::string() : "expected seconds above 0 and at most 1, got '" + text + "'";
    },
    "seconds in (0, 1]");

}  // namespace

std::uint64_t runSeed(const RunOptions& options) {
  // Without --seed, options.seed still holds its default of 1, which is what a headless run gets.
  if (options.seedGiven || options.headless) return options.seed;
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The flags are bound to the fields of options by reference, so parse writes straight into them
// and an absent flag leaves the field's default. The fields ending in Given, and logLevel, are set
// only after a successful parse.
std::optional<int> parseRunOptions(int argc, char** argv, RunOptions& options) {
  CLI::App app{"Slingshot: pull the ball back, let go, break every bottle."};
  // The two literals are joined at compile time, so SLINGSHOT_VERSION must expand to a string
  // literal.
  app.set_version_flag("--version", "slingshot " SLINGSHOT_VERSION);
  app.add_option("--scene", options.scene, "Start in this scene (a name from content/scenes/index.json)");
  app.add_flag("--headless", options.headless, "Run without a window or sound card, at a fixed frame time");
  app.add_option("--frames", options.frames, "Headless: number of frames to run")
      ->check(wholeNumber<long>(1, kMostFrames));
  app.add_option("--input", options.inputScript, "Headless: play this input script (JSON)")->check(CLI::ExistingFile);
  app.add_option("--dump", options.dumpFile, "Headless: write a state dump (JSON lines) to this file");
  // The text is split at commas first and each number is checked by itself. Frames count from 0:
  // --frames 600 runs 0 to 599, so a listed 600 is never reached.
  app.add_option("--dump-frames", options.dumpFrames, "Headless: dump only these frames (default: every frame)")
      ->delimiter(',')
      ->check(wholeNumber<long>(0, kMostFrames));
  app.add_option("--screenshot", options.screenshotFile, "Render the last frame to this PNG file");
  app.add_option("--save-dir", options.saveDir, "Keep the saved progress in this folder (also SLINGSHOT_SAVE_DIR)")
      ->check(kNotEmpty);
  app.add_option("--content", options.contentDir, "Read scenes and assets from this content folder")
      ->check(CLI::ExistingDirectory);
  // The option is kept because the value alone can't tell --seed 1 from the default 1; its count
  // can.
  auto* seed = app.add_option("--seed", options.seed,
                              "Seed of the random numbers (the same seed gives the same run; default: the input "
                              "script's seed, else 1 headless and the clock in a window; the log names "
                              "the seed in use)")
                   ->check(wholeNumber<std::uint64_t>(0, UINT64_MAX));
  auto* frameTime = app.add_option("--frame-time", options.frameTime, "Headless: seconds per frame (default 1/60)")
                        ->check(kFrameTime);
  auto* width =
      app.add_option("--width", options.width, "Window or screenshot width in pixels")->check(CLI::Range(64, 8192));
  auto* height =
      app.add_option("--height", options.height, "Window or screenshot height in pixels")->check(CLI::Range(64, 8192));
  std::string logLevel = "info";
  auto* level = app.add_option("--log-level", logLevel, "Print log lines up to this level: error, warning, info, debug")
                    ->check(CLI::IsMember({"error", "warning", "info", "debug"}));
  bool quiet = false, verbose = false;
  // -q, -v and --log-level exclude one another, so at most one of them decides the level and the
  // order of the tests after parsing doesn't matter.
  auto* quietFlag = app.add_flag("-q,--quiet", quiet, "Print errors only (--log-level error)")->excludes(level);
  app.add_flag("-v,--verbose", verbose, "Print every line, debug included (--log-level debug)")
      ->excludes(level)
      ->excludes(quietFlag);
  // The environment variable is used only when the flag is absent. The default, house, doesn't
  // pass through this check, yet main dereferences the lookup of the name, so the default must
  // stay a known mode.
  app.add_option("--ads", options.ads, "Advertising: " + adsModeNames() + " (default house; also SLINGSHOT_ADS)")
      ->envname("SLINGSHOT_ADS")
      ->check([](const std::string& name) {
        return adsModeNamed(name) ? std::string()
                                  : "unknown ads mode '" + name + "' (expected one of " + adsModeNames() + ")";
      });
  // CLI11 reports help and version as exceptions derived from ParseError, so their handlers must
  // come before the general one, or --help would end as an error.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "slingshot: " << e.what() << "\n(see slingshot --help)\n";
    return 2;
  }
  // This rule spans several flags, so it can be tested only once all are parsed. --screenshot
  // isn't part of it, as both kinds of run can write one.
  if (!options.headless && (!options.inputScript.empty() || !options.dumpFile.empty())) {
    std::cerr << "slingshot: --input and --dump need --headless\n";
    return 2;
  }
  // A count above 0 means the flag was given; runHeadless then prefers it to the frame time in the
  // input script.
  options.frameTimeGiven = frameTime->count() > 0;
  options.sizeGiven = width->count() > 0 || height->count() > 0;
  if (quiet) logLevel = "error";
  if (verbose) logLevel = "debug";
  // The text is one of the four names checked above, so the lookup is dereferenced untested; a
  // name added to that list must be known to levelNamed too.
  options.logLevel = *Log::levelNamed(logLevel);
  options.seedGiven = seed->count() > 0;
  return std::nullopt;
}

}  // namespace sg
