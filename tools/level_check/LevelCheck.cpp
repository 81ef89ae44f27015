/*
 * Runs the chosen checks on one level and joins their lines into one list. Three of them share a
 * single run, while the framing check makes its own runs. A standard exception from any check ends
 * the work and becomes one more line after those already found.
 */
#include "tools/level_check/LevelCheck.h"

#include <algorithm>
#include <exception>

#include "tools/level_check/CameraReachCheck.h"
#include "tools/level_check/FramingCheck.h"
#include "tools/level_check/OverlapCheck.h"
#include "tools/level_check/StandStillCheck.h"
#include "tools/level_solver/LevelRun.h"

namespace sg {

std::vector<std::string> LevelCheck::problems(const std::filesystem::path& content, int level,
                                              const std::vector<Part>& parts, std::uint64_t seed) {
  auto wanted = [&](Part part) { return std::find(parts.begin(), parts.end(), part) != parts.end(); };
  std::vector<std::string> found;
  auto add = [&](const std::vector<std::string>& more) { found.insert(found.end(), more.begin(), more.end()); };
  try {
    {
      // The first frame's checks, then the same run left alone.
      LevelRun run(content, level, seed);
      run.frames(1);
      if (wanted(Part::Overlaps)) add(OverlapCheck::problems(run));
      if (wanted(Part::CameraReach)) add(CameraReachCheck::problems(run));
      // Last of the three: it plays the shared run on for seconds, and the other two need the
      // state after the first frame.
      if (wanted(Part::StandsStill)) add(StandStillCheck::problems(run));
    }
    if (wanted(Part::Framing)) add(FramingCheck::problems(content, level, seed));
  } catch (const std::exception& e) {
    found.push_back(std::string("does not load: ") + e.what());
  }
  return found;
}

}  // namespace sg
