#pragma once
// What a level author must fix before a level is playable: it loads, nothing overlaps at the
// start, it stands still until the first shot, every bottle and the slingshot are within the
// camera's limits, and its start frame shows what it must on every window shape.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sg {

struct LevelCheck {
  enum class Part { Overlaps, StandsStill, CameraReach, Framing };
  static constexpr Part Everything[] = {Part::Overlaps, Part::StandsStill, Part::CameraReach, Part::Framing};

  /// One line per problem of `level` in `content` found by `parts`; empty when the level passes.
  /// A level that does not load is one problem, whatever the parts.
  static std::vector<std::string> problems(const std::filesystem::path& content, int level,
                                           const std::vector<Part>& parts = {std::begin(Everything),
                                                                             std::end(Everything)},
                                           std::uint64_t seed = 1);
};

}  // namespace sg
