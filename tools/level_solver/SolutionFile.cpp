/*
 * Stores a level's solution as one JSON file and reads it back. The script's own keys sit at the
 * top, and everything the solver found sits under "solver". Failures on either path become a
 * runtime_error that starts with the file's path.
 */
#include "tools/level_solver/SolutionFile.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace sg {

std::filesystem::path SolutionFile::pathFor(const std::filesystem::path& solutions, int level) {
  return solutions / (std::to_string(level) + ".json");
}

void SolutionFile::write(const std::filesystem::path& path) const {
  // The search's object is the base and the level's figures join it, so their keys must not clash
  // with those of SearchResult.
  nlohmann::json solver = toJson(search);
  solver["level"] = level;
  solver["birds"] = birds;
  solver["stars"] = stars;
  solver["frames"] = frames;
  nlohmann::json file = {{"frameTime", frameTime}, {"seed", seed}, {"events", events}, {"solver", solver}};
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << file.dump(1) << '\n';
  // A failed open leaves the stream in error too, so this one test covers both.
  if (!out) throw std::runtime_error(path.string() + ": cannot write the solution");
}

SolutionFile SolutionFile::read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot read the solution");
  // Broken JSON, a missing key and a wrong type all arrive as the library's exception.
  try {
    nlohmann::json file = nlohmann::json::parse(in);
    const nlohmann::json& solver = file.at("solver");
    SolutionFile s;
    s.seed = file.at("seed").get<std::uint64_t>();
    s.frameTime = file.at("frameTime").get<float>();
    s.events = file.at("events");
    s.level = solver.at("level").get<int>();
    s.birds = solver.at("birds").get<int>();
    s.stars = solver.at("stars").get<int>();
    s.frames = solver.at("frames").get<long>();
    s.search = searchResultFromJson(solver);
    return s;
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(path.string() + ": not a solution file: " + e.what());
  }
}

}  // namespace sg
