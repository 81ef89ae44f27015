// Every level's solution, replayed by the game itself (`slingshot --headless --input`), wins it
// with three stars and opens what follows. One test per level, so they run side by side.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "tools/level_solver/LevelList.h"
#include "tools/level_solver/SolutionFile.h"
#include "tools/level_solver/WinRecord.h"

namespace sg {
namespace {

const std::filesystem::path Content = SLINGSHOT_CONTENT_DIR;

class SolutionReplayTest : public ::testing::TestWithParam<int> {
 protected:
  // The process id and level give each replay a folder of its own, so parallel tests never share a
  // record and no earlier level's progress counts towards a win.
  std::filesystem::path saveDir = std::filesystem::temp_directory_path() /
                                  ("slingshot-replay-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
  void TearDown() override { std::filesystem::remove_all(saveDir); }
};

TEST_P(SolutionReplayTest, WinsWithThreeStars) {
  int level = GetParam();
  std::filesystem::path path = SolutionFile::pathFor(Content / "solutions", level);
  // Checked before reading, so a level without a solution fails with the command that makes one.
  ASSERT_TRUE(std::filesystem::exists(path))
      << "level " << level << " has no solution: run build/level_solver " << level;
  SolutionFile solution = SolutionFile::read(path);
  // The solution file supplies both the input and the number of frames, so the replay lasts as
  // long as the solution says.
  std::string command = std::string(SLINGSHOT_BINARY) + " --headless --scene " + std::to_string(level) + " --input " +
                        path.string() + " --frames " + std::to_string(solution.frames) + " --save-dir " +
                        saveDir.string();
  int status = std::system(command.c_str());
  // std::system returns a wait status, so a normal exit and a zero code are checked separately.
  // The record is worth reading only after both hold.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

  // Any line the store reports while in use fails the test, even if the values turn out right.
  auto record = PrefsStore::open(saveDir, [](const std::string& line) { ADD_FAILURE() << line; });
  // The lambda lets the win check read the record by key; an empty answer means it found no
  // problem.
  std::string wrong = WinRecord::problems(level, [&](std::string_view key) { return record->read(key); });
  EXPECT_EQ(wrong, "") << "level " << level << " changed since its solution was found: run build/level_solver "
                       << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, SolutionReplayTest, ::testing::ValuesIn(LevelList::read(Content)),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Gives readable names such as Level3, which stay unique as long as the
                           // list holds no level twice.
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace sg
