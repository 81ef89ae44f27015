#pragma once
// The keys of the saved-progress record. Composite keys are a prefix, the number in plain
// decimal and a suffix, with no separators: "Level12Cleared", "Ball3Locked".

#include <string>
#include <string_view>

namespace sg::ProgressKeys {

inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view SummerPanel = "summerPanel";
inline constexpr std::string_view BallNum = "BallNum";
inline constexpr std::string_view NewSelect = "newselect";

inline std::string levelCleared(int level) { return "Level" + std::to_string(level) + "Cleared"; }
inline std::string levelStar(int level) { return "Level" + std::to_string(level) + "Star"; }
inline std::string ballLocked(int look) { return "Ball" + std::to_string(look) + "Locked"; }
inline std::string ballSelected(int look) { return "Ball" + std::to_string(look) + "Selected"; }

}  // namespace sg::ProgressKeys
