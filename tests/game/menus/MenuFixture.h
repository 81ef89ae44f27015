#pragma once
// The main menu scene on a fresh saved record, with the level buttons of its two maps at hand.

#include <string>

#include "tests/game/support/GameFixture.h"

namespace sg {

class MenuFixture : public GameFixture {
 protected:
  /// Loads the menu and runs its start-up.
  void openMenu(const std::filesystem::path& contentDir = SLINGSHOT_CONTENT_DIR) {
    load("menu", contentDir);
    frames(1);
  }
  static std::string button(int level) {
    bool forest = level <= 30;
    int place = forest ? level - 1 : level - 31;
    return std::string("Canvas/") + (forest ? "ForestMap" : "DesertMap") + "/Levels" + (place < 15 ? "1" : "2") +
           "/Level" + std::to_string(level);
  }
  /// A level shows closed when its lock is up and drawn.
  bool showsClosed(int level) const {
    Ref<GameObject> lock = object(button(level) + "/Lock");
    return lock->activeSelf() && lock->getComponent<Image>()->enabled();
  }
  /// How many of the level's stars show the marked picture, and whether they are the first ones.
  std::string starsOf(int level) const {
    std::string marks;
    for (int star = 1; star <= 3; ++star)
      marks += component<Image>(button(level) + "/Star" + std::to_string(star)).sprite == "ui/star_full" ? '*' : '.';
    return marks;
  }
  bool active(std::string_view path) const { return object(path)->activeInHierarchy(); }
};

}  // namespace sg
