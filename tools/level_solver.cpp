// level_solver: proves levels winnable with three stars by playing them. For each level it
// searches shots through the real game, writes content/solutions/<level>.json (an input script
// for `slingshot --input`, with the seed and what the search found) and prints one line.
// Levels run side by side, and so do the shots of one level, on --jobs cores.

#include <algorithm>
#include <iostream>
#include <thread>

#include "tools/ToolOptions.h"
#include "tools/level_solver/ContactSheet.h"
#include "tools/level_solver/ForkedWork.h"
#include "tools/level_solver/JobTokens.h"
#include "tools/level_solver/LevelList.h"
#include "tools/level_solver/LevelSolver.h"
#include "tools/level_solver/LevelsTable.h"

int main(int argc, char** argv) {
  sg::LevelSolverOptions options;
  if (auto exitCode = sg::parseLevelSolverOptions(argc, argv, options)) return *exitCode;
  if (options.solutions.empty()) options.solutions = (std::filesystem::path(options.content) / "solutions").string();

  try {
    std::vector<int> known = sg::LevelList::read(options.content);
    if (options.levels.empty()) options.levels = known;
    for (int level : options.levels)
      if (std::find(known.begin(), known.end(), level) == known.end())
        throw std::runtime_error("level " + std::to_string(level) + " is not in " + options.content +
                                 "/scenes/index.json");
    sg::JobTokens tokens(options.jobs);
    sg::LevelSolver solver(options.content, options.solutions, options.seed, tokens, options.settings);
    int unsolved = 0;
    if (options.noSolve) options.levels.clear();
    sg::ForkedWork::run(
        options.levels.size(), static_cast<std::size_t>(options.jobs), nullptr,
        [&](std::size_t i) { return toJson(solver.solve(options.levels[i])).dump(); },
        [&](std::size_t i, const std::optional<std::string>& text) {
          sg::LevelReport report;
          report.level = options.levels[i];
          report.problem = "the solver stopped (its error is above)";
          if (text) report = sg::levelReportFromJson(nlohmann::json::parse(*text));
          unsolved += !report.solved;
          std::cout << report.line() << std::endl;
        });
    if (unsolved) std::cout << unsolved << " of " << options.levels.size() << " levels not solved" << std::endl;
    if (!options.docs.empty()) {
      std::filesystem::path folder = options.docs;
      std::filesystem::create_directories(folder);
      sg::LevelsTable::write(options.content, options.solutions, known, folder / "levels.md", "levels.png");
      sg::ContactSheet::write(options.content, known, folder / "levels.png");
      std::cout << "wrote " << (folder / "levels.md").string() << " and " << (folder / "levels.png").string()
                << std::endl;
    }
    return unsolved ? 1 : 0;
  } catch (const std::exception& e) {
    std::cerr << "level_solver: " << e.what() << "\n";
    return 2;
  }
}
