// slingshot: the game executable. `slingshot --help` lists the flags.

#include <iostream>

#include "app/RunOptions.h"
#include "app/Runs.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneError.h"
#include "engine/services/ShareDesktopServices.h"
#include "engine/setup/GameEngine.h"
#include "game/platform/log.h"

// Parses the flags, fills the engine's setup from them, loads the first scene and hands over to
// the headless or the windowed loop, whose result is the exit code.
int main(int argc, char** argv) {
  sg::RunOptions options;
  // This tests whether there is a code, not its value, so the 0 of --help ends the program too.
  if (auto exitCode = sg::parseRunOptions(argc, argv, options)) return *exitCode;
  sg::Log::setLevel(options.logLevel);
  try {
    sg::GameEngineOptions setup;
    setup.contentDir = sg::contentDirectory(options);
    setup.saveDir = options.saveDir;
    // Only a starting value: a script with seed 7 replaces it, while --seed 5 keeps 5. A script
    // without a seed leaves it as it is.
    setup.seed = sg::runSeed(options);
    // A recorded script replays as recorded: with the seed it was made with, unless told otherwise.
    if (!options.seedGiven && !options.inputScript.empty())
      setup.seed = sg::ScriptedInput::fromFile(options.inputScript)->seed().value_or(setup.seed);
    sg::Log::write("seed " + std::to_string(setup.seed));  // a reported run replays with --seed
    setup.soundDevice = !options.headless;
    setup.report = [](const std::string& message) { std::cerr << "slingshot: " << message << "\n"; };
    setup.ads = *sg::adsModeNamed(options.ads);
    if (!options.headless) setup.openLink = sg::ShareDesktopServices::sdl().openLink;
    auto engine = sg::makeGameEngine(setup);
    engine->setScreenSize(options.width, options.height);
    const auto& names = engine->scenes()->sceneNames();
    std::string scene = options.scene.empty() && !names.empty() ? names.front() : options.scene;
    engine->loadSceneNow(scene);
    return options.headless ? sg::runHeadless(*engine, options) : sg::runWindow(*engine, options);
  } catch (const std::exception& e) {
    // Errors from the setup and from either loop end here with 2, distinct from kProgressNotSaved,
    // which is 3.
    std::cerr << "slingshot: " << e.what() << "\n";
    return 2;
  }
}
