// The solver on real levels with a small search: it writes a solution that replays to three
// stars, finds the same one again for the same seed, and says plainly why a level it cannot win
// is not solved.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/level_solver/JobTokens.h"
#include "tools/level_solver/LevelSolver.h"
#include "tools/level_solver/SolutionFile.h"
#include "tools/level_solver/WinRecord.h"

namespace sg {
namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LevelSolverTest : public ::testing::Test {
 protected:
  LevelSolverTest() {
    std::filesystem::create_directories(dir);
    std::filesystem::copy(SLINGSHOT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    // Without the shipped solutions, a solution can only come from the run under test.
    std::filesystem::remove_all(content / "solutions");
    // Level 1's tower, low and flat in front of the slingshot: a few shots around 20 degrees at full pull.
    settings.lowestAngle = 15;
    settings.highestAngle = 25;
    settings.shortestPull = 1.4f;
    // Few steps over a narrow range keep the search short, which matters because one test runs it
    // twice.
    settings.pullSteps = 3;
    settings.refineRounds = 1;
  }
  ~LevelSolverTest() override { std::filesystem::remove_all(dir); }

  LevelReport solve(int level, const std::filesystem::path& solutions) {
    // A new solver for each call, with the same arguments but for the level and the output folder,
    // so two calls can be compared.
    return LevelSolver(content, solutions, 1, tokens, settings).solve(level);
  }

  // The tests of one process share this path. The copy does not overwrite existing files and would
  // throw on leftovers, so each fixture has to delete the folder before the next is built.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("slingshot-solver-" + std::to_string(::getpid()));
  std::filesystem::path content = dir / "content";
  JobTokens tokens{4};
  SearchSettings settings;
};

TEST_F(LevelSolverTest, WritesASolutionThatWinsWithThreeStarsTheSameWayEveryTime) {
  LevelReport report = solve(1, dir / "a");
  // Stops here on failure, since the lines below read a solution file that an unsolved level does
  // not get.
  ASSERT_TRUE(report.solved) << report.line();
  EXPECT_EQ(report.stars, 3);
  EXPECT_EQ(report.balls, 1);
  EXPECT_EQ(report.birds, 3);
  EXPECT_GT(report.firstShotsTried, 0);
  EXPECT_LE(report.winningPullLow, report.winningPullHigh);

  SolutionFile solution = SolutionFile::read(SolutionFile::pathFor(dir / "a", 1));
  EXPECT_EQ(solution.stars, 3);
  // One ball thrown means one outcome; the size is asserted because index 0 is read next.
  ASSERT_EQ(solution.search.outcomes.size(), 1u);
  const ShotOutcome& shot = solution.search.outcomes[0];
  // `shots` holds what the search aimed for and `outcomes` what the throw came to, so the two may
  // differ slightly.
  EXPECT_NEAR(shot.pull, solution.search.shots[0].pull, 1e-3) << "the game threw with the pull aimed at";
  EXPECT_NEAR(shot.angle, solution.search.shots[0].angle, 0.05);
  EXPECT_GT(shot.pull, 1.0f);

  ASSERT_TRUE(solve(1, dir / "b").solved);
  // Compares the files byte for byte, so any difference in the search shows, not just a different
  // star count.
  EXPECT_EQ(readFile(SolutionFile::pathFor(dir / "a", 1)), readFile(SolutionFile::pathFor(dir / "b", 1)));
}

TEST_F(LevelSolverTest, ALevelOutOfReachIsNotSolvedAndSaysHowCloseItCame) {
  // Carry level 1's tower 40 m further away than any throw reaches.
  std::filesystem::path scene = content / "scenes" / "1.json";
  nlohmann::json level = nlohmann::json::parse(readFile(scene));
  // Moves whatever has a position, except the birds. rfind with position 0 matches only at the
  // start of the name, so "redBird1" stays put, while an object without a name is moved too: x =
  // 4.5 becomes 44.5.
  for (auto& object : level["objects"])
    if (object.contains("position") && object.value("name", "").rfind("redBird", 0) != 0)
      object["position"][0] = object["position"][0].get<float>() + 40;
  std::ofstream(scene) << level.dump();

  LevelReport report = solve(1, dir / "a");
  EXPECT_FALSE(report.solved);
  // Finding the text at index 0 means the message begins with it.
  EXPECT_EQ(report.problem.find("turn 1: none of "), 0u) << report.problem;
  EXPECT_NE(report.problem.find("the best broke 0 of 1 bottles"), std::string::npos) << report.problem;
  EXPECT_NE(report.line().find("NOT SOLVED"), std::string::npos);
  // A failed search leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(SolutionFile::pathFor(dir / "a", 1)));
}

TEST(WinRecordTest, AThreeStarWinHoldsItsStarsAndOpensWhatFollows) {
  struct Case {
    int level;
    // The transparent comparison lets `find` take a string_view key directly.
    std::map<std::string, int, std::less<>> record;
    std::string problems;
  };
  // An empty text means no problem. Level 7 must open level 8, and the two faults of the second
  // case are joined by "; ". Level 30 opens "summerPanel" instead of a next level, so an entry for
  // level 31 does not satisfy it.
  for (const Case& c :
       {Case{7, {{"Level7Star", 3}, {"Level7Cleared", 1}, {"Level8Cleared", 1}}, ""},
        Case{7, {{"Level7Star", 2}, {"Level7Cleared", 1}}, "Level7Star is 2, not 3; Level8Cleared is 0, not 1"},
        Case{30, {{"Level30Star", 3}, {"Level30Cleared", 1}, {"summerPanel", 1}}, ""},
        Case{30, {{"Level30Star", 3}, {"Level30Cleared", 1}, {"Level31Cleared", 1}}, "summerPanel is 0, not 1"}}) {
    auto read = [&](std::string_view key) {
      auto found = c.record.find(key);
      // A key that is absent reads as 0, which is why the messages say "is 0, not 1".
      return found == c.record.end() ? 0 : found->second;
    };
    EXPECT_EQ(WinRecord::problems(c.level, read), c.problems) << c.level;
  }
}

}  // namespace
}  // namespace sg
