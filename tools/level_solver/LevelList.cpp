/*
 * Picks the playable levels out of the scene index: names that LevelProgress::levelNumber gives no
 * number for are skipped without an error.
 */
#include "tools/level_solver/LevelList.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "game/menus/LevelProgress.h"

namespace sg {

std::vector<int> LevelList::read(const std::filesystem::path& content) {
  std::filesystem::path index = content / "scenes" / "index.json";
  std::ifstream in(index, std::ios::binary);
  if (!in) throw std::runtime_error(index.string() + ": cannot read the scene list");
  std::vector<int> levels;
  try {
    nlohmann::json list = nlohmann::json::parse(in);
    for (const auto& name : list.at("scenes"))
      if (auto level = LevelProgress::levelNumber(name.get<std::string>())) levels.push_back(*level);
  } catch (const nlohmann::json::exception& e) {
    // Broken JSON, a missing "scenes" key and a name that is not a string all end up here, and
    // leave as one error type that names the file.
    throw std::runtime_error(index.string() + ": not a scene list: " + e.what());
  }
  return levels;
}

}  // namespace sg
