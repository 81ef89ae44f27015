#pragma once
// A level's start frame (its first frame, before any input) shows, on every window shape the game
// supports, the slingshot, every ball and every bottle: each one's position lies inside the
// screen by at least half a metre on every side, and no ball lies under the pause button.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sg {

struct FramingCheck {
  struct Shape {
    int width, height;
  };
  static constexpr Shape Shapes[] = {{800, 600}, {1280, 720}, {2560, 1080}, {720, 1280}};
  static constexpr float Clearance = 0.5f;

  /// Loads `level` once per shape and looks at its first frame.
  static std::vector<std::string> problems(const std::filesystem::path& content, int level, std::uint64_t seed);
};

}  // namespace sg
