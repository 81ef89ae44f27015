// level_check: what a level author must fix. For each level (default: every level of
// content/scenes/index.json) it loads the level through the game and reports whether anything
// overlaps at the start, moves before the first shot, lies beyond the camera's limits or is
// missing from the start frame on any window shape. Exit code 1 when a level has a problem.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

#include "tools/level_check/LevelCheck.h"
#include "tools/level_solver/LevelList.h"

int main(int argc, char** argv) {
  CLI::App app{
      "Checks levels for what an author must fix: overlaps at the start, movement before the first shot, "
      "bottles beyond the camera limits, a start frame that does not show the slingshot, balls and bottles."};
  std::vector<int> levels;
  std::string content = SLINGSHOT_CONTENT_DIR;
  app.add_option("levels", levels, "Levels to check (default: every level of content/scenes/index.json)")
      ->check(CLI::PositiveNumber);
  app.add_option("--content", content, "Content folder")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);
  try {
    if (levels.empty()) levels = sg::LevelList::read(content);
    int failing = 0;
    for (int level : levels) {
      std::vector<std::string> problems = sg::LevelCheck::problems(content, level);
      failing += !problems.empty();
      std::cout << "level " << level << ": "
                << (problems.empty() ? "ok" : std::to_string(problems.size()) + " problems") << "\n";
      for (const std::string& problem : problems) std::cout << "  " << problem << "\n";
    }
    return failing ? 1 : 0;
  } catch (const std::exception& e) {
    std::cerr << "level_check: " << e.what() << "\n";
    return 2;
  }
}
