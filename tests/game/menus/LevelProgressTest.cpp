// Level numbers come from scene names; only plain decimal names are levels.

#include <gtest/gtest.h>

#include "game/menus/LevelProgress.h"

namespace sg {
namespace {

TEST(LevelProgressTest, OnlyPlainDecimalSceneNamesAreLevelNumbers) {
  struct Case {
    const char* name;
    std::optional<int> level;
  };
  for (const Case& c : {Case{"12", 12}, Case{"1", 1}, Case{"menu", std::nullopt}, Case{"12a", std::nullopt},
                        Case{"", std::nullopt}, Case{"99999999999", std::nullopt}})
    EXPECT_EQ(LevelProgress::levelNumber(c.name), c.level) << c.name;
}

}  // namespace
}  // namespace sg
