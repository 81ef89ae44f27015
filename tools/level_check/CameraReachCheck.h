#pragma once
// Every bottle and the slingshot lie within the camera's limits: with its centre held inside
// `PanZoom`'s limits, the camera can be moved so that each of them is on a 16:9 screen, half a
// metre clear of the edges, even at its closest zoom.

#include <string>
#include <vector>

namespace sg {

class LevelRun;

struct CameraReachCheck {
  static constexpr float Clearance = 0.5f;
  static constexpr float Aspect = 16.0f / 9.0f;

  /// `run` has run its first frame.
  static std::vector<std::string> problems(LevelRun& run);
};

}  // namespace sg
