/*
 * Writes a Markdown page with one table row per level, split into a forest and a desert section.
 * Each row joins two sources: facts read from the level itself, and the figures stored in its
 * solution file, if there is one. Nothing is searched or played here, so the solution columns are
 * only as fresh as those files. The page ends with a link to the picture of start frames.
 */
#include "tools/level_solver/LevelsTable.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "game/menus/LevelProgress.h"
#include "tools/level_solver/LevelFacts.h"
#include "tools/level_solver/SearchSettings.h"
#include "tools/level_solver/SolutionFile.h"

namespace sg {

namespace {

// Rounds to the nearest whole percent in integers by adding half the divisor: 2 of 3 gives (200 +
// 1) / 3 = 67%. A zero `whole` gives a dash instead of a division by zero.
std::string percentCell(int part, int whole) {
  return whole ? std::to_string((part * 100 + whole / 2) / whole) + "%" : "-";
}

// Both ways out must fill the same nine columns as the header in write(): four cells in `head`,
// five after it.
std::string row(const LevelFacts& facts, const std::filesystem::path& solutions) {
  std::string head = "| " + std::to_string(facts.level) + " | " + facts.summary() + " | " +
                     std::to_string(facts.balls) + " | " + std::to_string(facts.bottles) + " | ";
  std::filesystem::path file = SolutionFile::pathFor(solutions, facts.level);
  // A level without a solution file is a normal case and keeps its row; a file that exists but
  // can't be read throws and ends the whole table.
  if (!std::filesystem::exists(file)) return head + "not solved | - | - | - | - |";
  SolutionFile s = SolutionFile::read(file);
  char pull[64];
  std::snprintf(pull, sizeof pull, "%.2f-%.2f m", s.search.winningPullLow, s.search.winningPullHigh);
  return head + std::to_string(s.search.shots.size()) + (s.search.shots.size() == 1 ? " shot" : " shots") + " | " +
         std::to_string(s.stars) + " | " + percentCell(s.search.firstShotsBreaking, s.search.firstShotsTried) + " | " +
         percentCell(s.search.firstShotsWinning, s.search.firstShotsTried) + " | " + pull + " |";
}

}  // namespace

void LevelsTable::write(const std::filesystem::path& content, const std::filesystem::path& solutions,
                        const std::vector<int>& levels, const std::filesystem::path& path, const std::string& picture) {
  // Default settings supply the wording of the legend: angles -30 to 80 degrees in steps of 5,
  // pulls 1.05 to 1.50 m in 7 steps. The degrees print without decimals, so a fractional angle
  // step would show rounded.
  SearchSettings grid;
  char gridText[256];
  std::snprintf(gridText, sizeof gridText,
                "launch angles %.0f to %.0f degrees in steps of %.0f, pulls %.2f to %.2f m in %d steps",
                grid.lowestAngle, grid.highestAngle, grid.angleStep, grid.shortestPull, grid.longestPull,
                grid.pullSteps);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "# The levels\n\n"
      << "Written by `build/level_solver --docs docs` from the levels and their solutions\n"
      << "(`content/solutions/<level>.json`); edit the levels, not this page.\n\n"
      << "Every level is proven winnable with three stars: the solver plays it through the game, as a player\n"
      << "does (carry, pull, release), and its solution is replayed by a test. The columns:\n\n"
      << "- **Bricks and mechanics**: the brick materials and what else the level uses.\n"
      << "- **Balls**, **Bottles**: what the level gives and what must break.\n"
      << "- **Solution**: the shots of the three-star solution (three stars need exactly two balls left).\n"
      << "- **Break**, **Win**: of the first turn's coarse grid of shots (" << gridText << "),\n"
      << "  the share that breaks at least one bottle and the share that wins the level (with any stars).\n"
      << "- **Winning pull**: the pulls, from the rest point to the ball at the release, of the three-star\n"
      << "  shots tried at the winning turn.\n";
  bool desertStarted = false;
  // Shared by both sections; the dashes row needs as many cells as the titles row for Markdown to
  // see a table.
  const char* header =
      "| Level | Bricks and mechanics | Balls | Bottles | Solution | Stars | Break | Win | Winning pull |\n"
      "|---|---|---|---|---|---|---|---|---|\n";
  out << "\n## Forest (levels 1 to " << LevelProgress::LastForestLevel << ")\n\n" << header;
  for (int level : levels) {
    // The desert heading goes out once, before the first level past the last forest one. Rows
    // follow the order of `levels`, so forest levels must come first to land under their own
    // heading.
    if (level > LevelProgress::LastForestLevel && !desertStarted) {
      out << "\n## Desert (levels from " << LevelProgress::LastForestLevel + 1 << ")\n\n" << header;
      desertStarted = true;
    }
    out << row(LevelFacts::of(content, level), solutions) << "\n";
  }
  out << "\n## Start frames\n\nEvery level's first frame at 1280x720, before any input.\n\n![The start frame of every "
         "level]("
      << picture << ")\n";
  // Stream errors stick, so this one test also catches a file that never opened and the failed
  // writes that followed.
  if (!out) throw std::runtime_error(path.string() + ": cannot write the table of levels");
}

}  // namespace sg
