/*
 * The three states that the slingshot's update switches on, with their names in the enum's order.
 */
#pragma once

#include <string>
#include <vector>

namespace sg {

enum class SlingshotState { Idle = 0, UserPulling = 1, BirdFlying = 2 };

inline const std::vector<std::string>& slingshotStateNames() {
  static const std::vector<std::string> names{"Idle", "UserPulling", "BirdFlying"};
  return names;
}

}  // namespace sg
