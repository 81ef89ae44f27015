// The world maps draw each level's lock and stars from the saved record, and never open a level
// the build has no scene for.

#include "game/menus/MainPanelScript.h"
#include "game/platform/log.h"
#include "tests/game/menus/MenuFixture.h"

namespace sg {
namespace {

class WorldMapTest : public MenuFixture {
 protected:
  /// The log lines written since `from`.
  static std::vector<std::string> linesSince(std::size_t from) {
    return {Log::lines().begin() + static_cast<long>(from), Log::lines().end()};
  }
};

TEST_F(WorldMapTest, AFreshRecordOpensOnlyTheFirstLevelOfEachWorld) {
  openMenu(contentWithLevels({60}));
  for (int level : {1, 31}) {
    EXPECT_FALSE(component<Image>(button(level) + "/Lock").enabled()) << level;
    EXPECT_EQ(starsOf(level), "...") << level;
  }
  for (int level : {2, 15, 16, 30, 32, 46, 60}) EXPECT_TRUE(showsClosed(level)) << level;
}

TEST_F(WorldMapTest, ClearedLevelsOpenAndStarKeysMarkThatManyStars) {
  struct Case {
    int level;
    int cleared;  // -1: no key
    int stars;    // -1: no key
    bool closed;
    const char* marks;
  };
  const Case cases[] = {
      {2, 1, -1, false, "..."},  // skipped and never won: open, no star
      {3, 1, 1, false, "*.."},  {4, 1, 2, false, "**."},
      {5, 1, 3, false, "***"},  {1, -1, 3, false, "***"},  // the first level is open while its key is missing
      {20, 0, -1, true, "..."}, {21, 7, -1, true, "..."},  // an unknown value leaves the scene's lock
      {22, 1, 9, false, "..."},                            // an unknown star count marks nothing
      {33, 1, 2, false, "**."}, {40, -1, -1, true, "..."},
  };
  std::filesystem::path content = contentWithLevels({60});
  load("menu", content);
  for (const Case& c : cases) {
    if (c.cleared >= 0) Prefs::setInt("Level" + std::to_string(c.level) + "Cleared", c.cleared);
    if (c.stars >= 0) Prefs::setInt("Level" + std::to_string(c.level) + "Star", c.stars);
  }
  openMenu(content);
  for (const Case& c : cases) {
    EXPECT_EQ(showsClosed(c.level), c.closed) << c.level;
    EXPECT_EQ(starsOf(c.level), c.marks) << c.level;
  }
  // An open level after the first loses its lock object; the first only hides the lock's picture.
  EXPECT_FALSE(object(button(2) + "/Lock")->activeSelf());
  EXPECT_TRUE(object(button(1) + "/Lock")->activeSelf());
}

TEST_F(WorldMapTest, LevelsTheBuildDoesNotHoldShowClosedWhateverTheRecordSays) {
  std::filesystem::path content = contentWithLevels({5});  // a build that holds levels 1 to 5 only
  load("menu", content);
  Prefs::setInt("Level5Cleared", 1);
  Prefs::setInt("Level6Cleared", 1);
  Prefs::setInt("summerPanel", 1);
  openMenu(content);
  EXPECT_FALSE(showsClosed(5));
  EXPECT_TRUE(showsClosed(6));
  EXPECT_TRUE(showsClosed(31));  // open by its missing key, but no scene yet
  component<MainPanelScript>("Menu").gamePlay(6);
  component<MainPanelScript>("Menu").gamePlay(31);
  frames(1);
  EXPECT_EQ(engine->activeSceneName(), "menu");
}

TEST_F(WorldMapTest, EachMapWritesItsOwnLogLines) {
  std::filesystem::path content = contentWithLevels({60});
  load("menu", content);
  Prefs::setInt("Sound", 1);
  Prefs::setInt("Level2Cleared", 1);
  Prefs::setInt("Level2Star", 2);
  Prefs::setInt("Level32Cleared", 1);
  Prefs::setInt("Level32Star", 3);
  Prefs::setInt("Level33Star", 1);
  std::size_t from = Log::lines().size();
  openMenu(content);
  // The forest numbers its lines by level; it logs every level before reading its stars.
  std::vector<std::string> expected = {"Cleared1", "Cleared2"};
  for (int level = 3; level <= 30; ++level) expected.push_back("UnCleared" + std::to_string(level));
  for (int level = 1; level <= 30; ++level) expected.push_back(std::to_string(level));
  // The desert numbers them by the button's place on the map, and tells of the stars it finds.
  expected.insert(expected.end(), {"31", "Cleared1"});
  for (int place = 2; place <= 29; ++place) expected.push_back("UnCleared" + std::to_string(place));
  expected.insert(expected.end(), {"Already Cleared23", "i:2", "Already Cleared31", "i:3", "menu"});
  EXPECT_EQ(linesSince(from), expected);
}

}  // namespace
}  // namespace sg
