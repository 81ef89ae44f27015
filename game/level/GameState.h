#pragma once
// The level's state, held in GameManager::CurrentGameState.

#include <string>
#include <vector>

namespace sg {

// Won and Lost exist for completeness; a level's outcome shows only as its win or loss panel.
enum class GameState { Start = 0, BirdMovingToSlingshot = 1, Playing = 2, Won = 3, Lost = 4 };

inline const std::vector<std::string>& gameStateNames() {
  static const std::vector<std::string> names{"Start", "BirdMovingToSlingshot", "Playing", "Won", "Lost"};
  return names;
}

}  // namespace sg
