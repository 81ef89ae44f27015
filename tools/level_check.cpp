// level_check: what a level author must fix. For each level (default: every level of
// content/scenes/index.json) it loads the level through the game and reports whether anything
// overlaps at the start, moves before the first shot, lies beyond the camera's limits or is
// missing from the start frame on any window shape. Exit code 1 when a level has a problem.

#include <algorithm>
#include <iostream>

#include "tools/ToolOptions.h"
#include "tools/level_check/LevelCheck.h"
#include "tools/level_solver/LevelList.h"

int main(int argc, char** argv) {
  sg::LevelCheckOptions options;
  if (auto exitCode = sg::parseLevelCheckOptions(argc, argv, options)) return *exitCode;
  try {
    if (options.levels.empty()) options.levels = sg::LevelList::read(options.content);
    int failing = 0;
    for (int level : options.levels) {
      std::vector<std::string> problems = sg::LevelCheck::problems(options.content, level);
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
