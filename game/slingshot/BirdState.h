/*
 * The two states of a bird, with their names in the enum's order.
 */
#pragma once

#include <string>
#include <vector>

namespace sg {

enum class BirdState { BeforeThrown = 0, Thrown = 1 };

inline const std::vector<std::string>& birdStateNames() {
  static const std::vector<std::string> names{"BeforeThrown", "Thrown"};
  return names;
}

}  // namespace sg
