// Every level in the scene list passes the level check: it loads, nothing overlaps at the start,
// it stands still until the first shot, its bottles and slingshot are within the camera's limits
// and its start frame shows them on every window shape. One test per level.

#include <gtest/gtest.h>

#include <numeric>

#include "tools/level_check/LevelCheck.h"
#include "tools/level_solver/LevelList.h"

namespace sg {
namespace {

class LevelCheckTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelCheckTest, HasNothingForItsAuthorToFix) {
  std::vector<std::string> problems = LevelCheck::problems(SLINGSHOT_CONTENT_DIR, GetParam());
  std::string lines = std::accumulate(problems.begin(), problems.end(), std::string(),
                                      [](const std::string& all, const std::string& p) { return all + "\n  " + p; });
  EXPECT_TRUE(problems.empty()) << "level " << GetParam() << " (build/level_check " << GetParam() << "):" << lines;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCheckTest, ::testing::ValuesIn(LevelList::read(SLINGSHOT_CONTENT_DIR)),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace sg
