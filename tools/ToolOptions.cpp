// The tools' flags, parsed with CLI11 (compiled once with the game's flags, see cmake/rooms.cmake).

#include "tools/ToolOptions.h"

#include <CLI/CLI.hpp>

namespace sg {

namespace {

/// Parses, or prints --help or the error and gives the exit code, as CLI11_PARSE does.
std::optional<int> parseOrExitCode(CLI::App& app, int argc, char** argv) {
  try {
    // Parsing writes straight into the fields bound with add_option and add_flag and runs the
    // subcommand callbacks, so every option must be registered before this call.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for --help arrives here as an exception too. Its exit code is 0, so callers must
    // test whether the optional holds a value, not whether the code is non-zero.
    return app.exit(e);
  }
  return std::nullopt;
}

}  // namespace

// Each flag is bound to a field of `options` by reference. A flag that is not given leaves its
// field alone, so the defaults are the initial values in the struct.
std::optional<int> parseLevelSolverOptions(int argc, char** argv, LevelSolverOptions& options) {
  CLI::App app{
      "Proves levels winnable with three stars: searches shots through the real game and writes each "
      "level's winning input script to <solutions>/<level>.json."};
  // A name without dashes makes this positional, and the vector takes several: `3 7 12` fills
  // three levels, while a 0 among them is refused.
  app.add_option("levels", options.levels, "Levels to solve (default: every level of content/scenes/index.json)")
      ->check(CLI::PositiveNumber);
  // 0 is refused, so it cannot stand for "all cores"; leaving the flag out does that.
  app.add_option("--jobs,-j", options.jobs, "Cores to use (default: all of them)")->check(CLI::PositiveNumber);
  app.add_option("--seed", options.seed, "Seed of the game's random numbers; the same seed finds the same solutions");
  app.add_option("--content", options.content, "Content folder")->check(CLI::ExistingDirectory);
  app.add_option("--solutions", options.solutions, "Where the solutions go (default: <content>/solutions)");
  // Both ends of a range are allowed: 0 turns the refining rounds off and 9 is an error. The beam
  // below starts at 1, so at least one turn is followed.
  app.add_option("--refine", options.settings.refineRounds, "Rounds of finer grids around the best shots")
      ->check(CLI::Range(0, 8));
  app.add_option("--beam", options.settings.beamWidth, "Turns followed when a turn cannot win with three stars")
      ->check(CLI::Range(1, 10));
  app.add_option(
      "--docs", options.docs,
      "Then write <docs>/levels.md (the table of every level and its solution) and <docs>/levels.png (the start "
      "frame of every level)");
  app.add_flag("--no-solve", options.noSolve, "Solve nothing (with --docs: only write the table and the picture)");
  return parseOrExitCode(app, argc, argv);
}

std::optional<int> parseLevelCheckOptions(int argc, char** argv, LevelCheckOptions& options) {
  CLI::App app{
      "Checks levels for what an author must fix: overlaps at the start, movement before the first shot, "
      "bottles beyond the camera limits, a start frame that does not show the slingshot, balls and bottles."};
  app.add_option("levels", options.levels, "Levels to check (default: every level of content/scenes/index.json)")
      ->check(CLI::PositiveNumber);
  // The check runs on a folder given on the command line, not on the default already in the field.
  app.add_option("--content", options.content, "Content folder")->check(CLI::ExistingDirectory);
  return parseOrExitCode(app, argc, argv);
}

std::optional<int> parseFragmentToolOptions(int argc, char** argv, FragmentToolOptions& options) {
  CLI::App app{"Bakes the fragments of breakable objects into a scene file, deletes them, or draws them."};
  app.add_option("--content", options.content, "the content folder")->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.seed, "seed of the random cut points (the game's default: 1)");
  app.require_subcommand(1);
  // Subcommands copy this setting from their parent when they are added, so it must come before
  // the loop below.
  app.fallthrough();  // --content and --seed may follow the command
  struct Command {
    const char* name;
    const char* help;
  };
  // All three commands bind the same fields, which works because exactly one command is accepted
  // per run.
  for (Command command : {Command{"bake", "make new fragments and store them in the scene file"},
                          Command{"delete", "remove the stored fragments from the scene file"},
                          Command{"view", "draw the stored fragments' outlines over their objects"}}) {
    CLI::App* sub = app.add_subcommand(command.name, command.help);
    sub->add_option("scene", options.scene, "scene name, as in content/scenes/index.json")->required();
    sub->add_option("--object", options.objects, "path of one object (repeatable); every Explodable when left out");
    CLI::Option* view = sub->add_option("--view", options.view, "PNG file to draw the outlines into");
    // bake and delete may draw a picture as well, but for view it is the whole result. The
    // std::string makes this compare text, not pointers.
    if (std::string(command.name) == "view") view->required();
    // Runs during the parse, after the loop has ended, so it holds its own copy of the name;
    // `options` belongs to the caller and is still there.
    sub->callback([&options, name = std::string(command.name)] { options.command = name; });
  }
  return parseOrExitCode(app, argc, argv);
}

std::optional<int> parseMakeSoundsOptions(int argc, char** argv, MakeSoundsOptions& options) {
  CLI::App app{"Synthesises the game's sound effects and music loops as WAV files"};
  app.add_option("--out", options.outputDir, "folder to write the WAV files into");
  return parseOrExitCode(app, argc, argv);
}

std::optional<int> parseSpriteSheetOptions(int argc, char** argv, SpriteSheetOptions& options) {
  CLI::App app{"Checks that every sprite loads and draws contact sheets and mock screens to look at"};
  app.add_option("--sprites", options.spritesDir, "folder of SVG sprites")->check(CLI::ExistingDirectory);
  app.add_option("--sheet", options.sheetPath, "contact sheet PNG to write");
  app.add_option("--level", options.levelPath, "mock 1280x720 level PNG to write");
  // Only these two exact spellings pass, so the tool never has to handle another world name from
  // the command line.
  app.add_option("--world", options.world, "backdrop and ground of the mock level")
      ->check(CLI::IsMember({"forest", "desert"}));
  app.add_option("--menu", options.menuPath, "mock 1280x720 menu PNG to write");
  return parseOrExitCode(app, argc, argv);
}

}  // namespace sg
