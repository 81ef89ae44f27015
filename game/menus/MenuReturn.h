#pragma once
// The level a player just left for the main menu, so that the menu opens on that level's world
// map. The level controller leaves it on a small object kept across the scene load; the menu reads
// it once and removes it. It lives with the running game only and is never written to the saved
// record.

#include <cstdint>
#include <optional>

#include "game/platform/scene.h"

namespace sg {

class MenuReturn : public Component {
 public:
  static constexpr const char* ObjectName = "MenuReturn";

  std::int32_t level = 0;  ///< the level left; 0 once read

  /// Called by the level controller as it goes back to the menu.
  static void leavingLevel(int level);
  /// The level left last, once: the hint is gone after this call.
  static std::optional<int> takeLevel();
};

}  // namespace sg
