// Flags of the slingshot executable, parsed with CLI11.

#include "app/RunOptions.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace sg {

std::optional<int> parseRunOptions(int argc, char** argv, RunOptions& options) {
  CLI::App app{"Slingshot: pull the ball back, let go, break every bottle."};
  app.add_option("--scene", options.scene, "Start in this scene (a name from content/scenes/index.json)");
  app.add_flag("--headless", options.headless, "Run without a window or sound card, at a fixed frame time");
  app.add_option("--frames", options.frames, "Headless: number of frames to run")->check(CLI::PositiveNumber);
  app.add_option("--input", options.inputScript, "Headless: play this input script (JSON)")->check(CLI::ExistingFile);
  app.add_option("--dump", options.dumpFile, "Headless: write a state dump (JSON lines) to this file");
  app.add_option("--dump-frames", options.dumpFrames, "Headless: dump only these frames (default: every frame)")
      ->delimiter(',');
  app.add_option("--screenshot", options.screenshotFile, "Render the last frame to this PNG file");
  app.add_option("--save-dir", options.saveDir, "Keep the saved progress in this folder (also SLINGSHOT_SAVE_DIR)");
  app.add_option("--content", options.contentDir, "Read scenes and assets from this content folder")
      ->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.seed, "Seed of the random numbers (the same seed gives the same run)");
  auto* frameTime = app.add_option("--frame-time", options.frameTime, "Headless: seconds per frame (default 1/60)")
                        ->check(CLI::PositiveNumber);
  app.add_option("--width", options.width, "Window or screenshot width in pixels")->check(CLI::Range(64, 8192));
  app.add_option("--height", options.height, "Window or screenshot height in pixels")->check(CLI::Range(64, 8192));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "slingshot: " << e.what() << "\n(see slingshot --help)\n";
    return 2;
  }
  if (!options.headless && (!options.inputScript.empty() || !options.dumpFile.empty())) {
    std::cerr << "slingshot: --input and --dump need --headless\n";
    return 2;
  }
  options.frameTimeGiven = frameTime->count() > 0;
  return std::nullopt;
}

}  // namespace sg
