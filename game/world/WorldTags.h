#pragma once
// The tags that the destructible world tests on the other object of a contact.

#include <string_view>

namespace sg::WorldTags {

inline constexpr std::string_view Bird = "Bird";
inline constexpr std::string_view Pig = "Pig";
inline constexpr std::string_view Brick = "Brick";
inline constexpr std::string_view Ground = "Ground";

}  // namespace sg::WorldTags
