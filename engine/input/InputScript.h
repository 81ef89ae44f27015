#pragma once
// An input script, read and checked whole:
//   {"frameTime": 0.0166667,                      optional, seconds
//    "events": [{"frame": 10, "type": "down", "screen": [x, y]},  or "world": [x, y]; also "move", "up"
//               {"frame": 20, "type": "touch", "touches": [{"id": 0, "position": [x, y],
//                                                          "delta": [dx, dy], "phase": "began"}]},
//               {"frame": 5, "type": "wheel", "amount": 1.5},
//               {"frame": 7, "type": "key", "key": "r"},
//               {"frame": 9, "type": "press", "button": "Canvas/WinPanel/NextButton"}],
//    "seed": 7,                                   optional: the seed the script was recorded with
//    "solver": {...}}                             optional: what the level solver found; not read here
// Unknown members are errors, so a misspelt one cannot be silently ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ScriptEvent.h"

namespace sg {

struct InputScript {
  std::optional<float> frameTime;
  std::optional<std::uint64_t> seed;  ///< a run plays the script as recorded only with this seed
  std::vector<ScriptEvent> events;    ///< by frame; the file's order within a frame

  /// Parses `text`; throws std::runtime_error "<name>: <json path>: <what was expected>" on bad input.
  static InputScript parse(std::string_view text, const std::string& name);
};

}  // namespace sg
