// level_solver: proves levels winnable with three stars by playing them. For each level it
// searches shots through the real game, writes content/solutions/<level>.json (an input script
// for `slingshot --input`, with the seed and what the search found) and prints one line.
// Levels run side by side, and so do the shots of one level, on --jobs cores.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <thread>

#include "tools/level_solver/ContactSheet.h"
#include "tools/level_solver/ForkedWork.h"
#include "tools/level_solver/JobTokens.h"
#include "tools/level_solver/LevelList.h"
#include "tools/level_solver/LevelSolver.h"
#include "tools/level_solver/LevelsTable.h"

// Returns 0 when no requested level is left unsolved, 1 when one is, and 2 when a standard
// exception ends the work. CLI11_PARSE returns earlier with its own code for bad options or
// --help.
int main(int argc, char** argv) {
  CLI::App app{
      "Proves levels winnable with three stars: searches shots through the real game and writes each "
      "level's winning input script to <solutions>/<level>.json."};
  std::vector<int> levels;
  std::string content = SLINGSHOT_CONTENT_DIR, solutions;
  // hardware_concurrency() may return 0 when the count is unknown; the job count must still be at
  // least 1.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::uint64_t seed = 1;
  sg::SearchSettings settings;
  app.add_option("levels", levels, "Levels to solve (default: every level of content/scenes/index.json)")
      ->check(CLI::PositiveNumber);
  app.add_option("--jobs,-j", jobs, "Cores to use (default: all of them)")->check(CLI::PositiveNumber);
  app.add_option("--seed", seed, "Seed of the game's random numbers; the same seed finds the same solutions");
  app.add_option("--content", content, "Content folder")->check(CLI::ExistingDirectory);
  app.add_option("--solutions", solutions, "Where the solutions go (default: <content>/solutions)");
  app.add_option("--refine", settings.refineRounds, "Rounds of finer grids around the best shots")
      ->check(CLI::Range(0, 8));
  app.add_option("--beam", settings.beamWidth, "Turns followed when a turn cannot win with three stars")
      ->check(CLI::Range(1, 10));
  std::string docs;
  bool noSolve = false;
  app.add_option(
      "--docs", docs,
      "Then write <docs>/levels.md (the table of every level and its solution) and <docs>/levels.png (the start "
      "frame of every level)");
  app.add_flag("--no-solve", noSolve, "Solve nothing (with --docs: only write the table and the picture)");
  CLI11_PARSE(app, argc, argv);
  // Done after parsing because it depends on --content: "--content demo" alone gives
  // demo/solutions.
  if (solutions.empty()) solutions = (std::filesystem::path(content) / "solutions").string();

  try {
    // Read even when levels are named on the command line: it validates them, and the documents
    // below cover this whole list.
    std::vector<int> known = sg::LevelList::read(content);
    if (levels.empty()) levels = known;
    // Checked before any solving starts, so one wrong number stops the whole run with exit code 2.
    for (int level : levels)
      if (std::find(known.begin(), known.end(), level) == known.end())
        throw std::runtime_error("level " + std::to_string(level) + " is not in " + content + "/scenes/index.json");
    sg::JobTokens tokens(jobs);
    sg::LevelSolver solver(content, solutions, seed, tokens, settings);
    int unsolved = 0;
    // Cleared only after the check above, so a wrong level number is still refused with
    // --no-solve. With no items left, unsolved stays 0.
    if (noSolve) levels.clear();
    // The first function returns a level's report as JSON text and the second parses it back. The
    // result must travel in that string: a variable changed in the first function would not reach
    // the second from a forked process.
    sg::ForkedWork::run(
        levels.size(), static_cast<std::size_t>(jobs), nullptr,
        [&](std::size_t i) { return toJson(solver.solve(levels[i])).dump(); },
        [&](std::size_t i, const std::optional<std::string>& text) {
          // Prepared as a failure first. When no text arrives this report is the one printed;
          // otherwise the parsed one replaces it whole.
          sg::LevelReport report;
          report.level = levels[i];
          report.problem = "the solver stopped (its error is above)";
          if (text) report = sg::levelReportFromJson(nlohmann::json::parse(*text));
          unsolved += !report.solved;
          // std::endl flushes, so each line shows as soon as its level is reported, even through a
          // pipe.
          std::cout << report.line() << std::endl;
        });
    if (unsolved) std::cout << unsolved << " of " << levels.size() << " levels not solved" << std::endl;
    if (!docs.empty()) {
      std::filesystem::path folder = docs;
      std::filesystem::create_directories(folder);
      // Written after the solving, so that the solutions folder already holds this run's results.
      // Both files take known, not levels, so solving a single level still covers all of them.
      sg::LevelsTable::write(content, solutions, known, folder / "levels.md", "levels.png");
      sg::ContactSheet::write(content, known, folder / "levels.png");
      std::cout << "wrote " << (folder / "levels.md").string() << " and " << (folder / "levels.png").string()
                << std::endl;
    }
    return unsolved ? 1 : 0;
  } catch (const std::exception& e) {
    std::cerr << "level_solver: " << e.what() << "\n";
    return 2;
  }
}
