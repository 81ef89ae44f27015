/*
 * Checks that the level's star key reads 3 and two further keys read 1, and joins the mismatches
 * into one text with semicolons.
 */
#include "tools/level_solver/WinRecord.h"

#include <vector>

#include "game/menus/LevelProgress.h"
#include "game/menus/ProgressKeys.h"

namespace sg {

std::string WinRecord::problems(int level, const Read& read) {
  std::vector<std::string> ones = {ProgressKeys::levelCleared(level)};
  // After the last forest level the SummerPanel key takes the place of the next level's key.
  ones.push_back(level == LevelProgress::LastForestLevel ? std::string(ProgressKeys::SummerPanel)
                                                         : ProgressKeys::levelCleared(level + 1));
  std::string wrong;
  std::string stars = ProgressKeys::levelStar(level);
  if (read(stars) != 3) wrong += stars + " is " + std::to_string(read(stars)) + ", not 3";
  for (const std::string& key : ones)
    if (read(key) != 1) wrong += (wrong.empty() ? "" : "; ") + key + " is " + std::to_string(read(key)) + ", not 1";
  return wrong;
}

}  // namespace sg
