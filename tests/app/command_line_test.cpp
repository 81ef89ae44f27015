// The slingshot executable as a user and CI call it: help, bad flags, headless runs, dumps.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/GameRun.h"

namespace {

using sg::testing::GameRun;

/// Runs the game binary with `arguments` (already shell-safe), capturing stdout and stderr.
GameRun run(const std::string& arguments) { return sg::testing::runGame(arguments + " 2>&1"); }

// Binary mode keeps the bytes exact for the dump comparisons. A file that can't be opened gives an
// empty string, not an error, so a caller has to check for that itself.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CommandLineTest : public ::testing::Test {
 protected:
  // The process id and test name keep tests apart even when several run at once. The initializer
  // can ask for the current test because gtest builds the fixture only once that test has begun.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("slingshot-app-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Tests write their input scripts here before the game starts, and an ofstream doesn't create
  // folders.
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The path goes into the shell command unquoted, so the temporary folder's path must hold no
  // spaces. Nothing is added around the result: callers supply the separating space.
  std::string saveDir() const { return "--save-dir " + (dir / "save").string(); }
};

TEST_F(CommandLineTest, HelpListsEveryFlag) {
  GameRun r = run("--help");
  EXPECT_EQ(r.exitCode, 0);
  for (const char* flag :
       {"--scene", "--headless", "--frames", "--input", "--dump", "--screenshot", "--save-dir", "--seed", "--ads"})
    EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
}

TEST_F(CommandLineTest, BadInputIsAClearErrorWithExitCodeTwo) {
  struct Case {
    std::string arguments;
    std::string expected;
  };
  // Numbers must be refused, not wrapped or clamped: 99999999999999999999 is about 1e20, beyond
  // the 1.8e19 that 64 bits hold. In "1,-3" a good first entry must not excuse the second, and ''
  // reaches the game as an empty argument.
  for (const Case& c : {Case{"--no-such-flag", "--no-such-flag"}, Case{"--headless --frames x", "--frames"},
                        Case{"--headless --input /nonexistent/script.json", "/nonexistent/script.json"},
                        Case{"--headless --scene no_such_scene " + saveDir(), "no_such_scene"},
                        Case{"--headless --frame-time nan", "--frame-time: expected seconds above 0"},
                        Case{"--headless --frame-time inf", "--frame-time: expected seconds above 0"},
                        Case{"--headless --frames 99999999999999999999", "--frames: expected a whole number from 1"},
                        Case{"--headless --frames 0", "--frames: expected a whole number from 1"},
                        Case{"--headless --seed -1", "--seed: expected a whole number from 0"},
                        Case{"--headless --seed 99999999999999999999999", "--seed: expected a whole number from 0"},
                        Case{"--headless --dump-frames 1,-3", "--dump-frames: expected a whole number from 0"},
                        Case{"--headless --save-dir ''", "--save-dir: expected a folder, got an empty text"},
                        Case{"--log-level loud", "--log-level"}, Case{"-q -v", "excludes"},
                        Case{"--headless --ads sometimes " + saveDir(), "unknown ads mode 'sometimes'"}}) {
    GameRun r = run(c.arguments);
    EXPECT_EQ(r.exitCode, 2) << c.arguments;
    EXPECT_NE(r.output.find(c.expected), std::string::npos) << c.arguments << "\n" << r.output;
  }
}

TEST_F(CommandLineTest, VersionNamesTheGameAndItsVersion) {
  GameRun r = run("--version");
  EXPECT_EQ(r.exitCode, 0);
  // The macro is a string literal joined to its neighbours. Comparing the whole output means that
  // one extra line, even on stderr, fails the test.
  EXPECT_EQ(r.output, "slingshot " SLINGSHOT_VERSION "\n");
}

TEST_F(CommandLineTest, QuietHidesTheInfoLinesOfARun) {
  // The normal run is the control: it shows that this scene does log "spawned", so silence in the
  // second run comes from -q.
  GameRun normal = run("--headless --scene sandbox --frames 90 " + saveDir());
  GameRun quiet = run("-q --headless --scene sandbox --frames 90 " + saveDir());
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_NE(normal.output.find("spawned"), std::string::npos) << normal.output;
  EXPECT_EQ(quiet.output, "");
}

TEST_F(CommandLineTest, TheLogNamesTheSeedInUse) {
  // Without a flag the seed is 1. The newline in the expected text stops "seed 7" from matching
  // "seed 70".
  for (const auto& [flag, line] : {std::pair{"--seed 7", "seed 7\n"}, std::pair{"", "seed 1\n"}}) {
    GameRun r = run(std::string("--headless --scene 1 --frames 1 ") + flag + " " + saveDir());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(line), std::string::npos) << r.output;
  }
}

TEST_F(CommandLineTest, SameInputsGiveAByteIdenticalDump) {
  auto script = dir / "input.json";
  // The temporary stream closes at the end of the statement, so the script is complete on disk
  // before the game reads it.
  std::ofstream(script) << R"({"events": [{"frame": 5, "type": "down", "screen": [400, 300]},
                                         {"frame": 9, "type": "move", "screen": [300, 250]},
                                         {"frame": 12, "type": "up", "screen": [300, 250]},
                                         {"frame": 20, "type": "key", "key": "r"}]})";
  // Both runs share one save folder, so the dumps match only if nothing the first run saved shows
  // up in the second.
  auto dumpOf = [&](const std::string& name) {
    auto file = dir / name;
    GameRun r = run("--headless --scene sandbox --frames 120 --seed 7 " + saveDir() + " --input " + script.string() +
                    " --dump " + file.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return readFile(file);
  };
  std::string first = dumpOf("a.jsonl"), second = dumpOf("b.jsonl");
  // Two missing dumps would both read as empty and compare equal; this rules that out.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

TEST_F(CommandLineTest, ARecordedScriptReplaysWithItsOwnSeedUnlessTold) {
  // Level 3's solution breaks ice blocks cut into pieces at run time, from the seeded random numbers.
  std::string solution = readFile(std::filesystem::path(SLINGSHOT_CONTENT_DIR) / "solutions" / "3.json");
  auto seedAt = solution.find("\"seed\": ");
  ASSERT_NE(seedAt, std::string::npos);
  // Replaces from the key up to the next comma, which stays: "seed": 5, would become "seed": 99,
  // for example. The recording must therefore have another field after its seed.
  solution.replace(seedAt, solution.find(',', seedAt) - seedAt, "\"seed\": 99");
  auto script = dir / "recorded.json";
  std::ofstream(script) << solution;
  // A non-empty `seed` must end in a space, because the save folder's flag follows it directly.
  auto dumpWith = [&](const std::string& name, const std::string& seed) {
    auto file = dir / name;
    GameRun r = run("--headless --scene 3 --frames 400 " + seed + saveDir() + " --input " + script.string() +
                    " --dump " + file.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return readFile(file);
  };
  std::string own = dumpWith("own.jsonl", ""), told99 = dumpWith("99.jsonl", "--seed 99 "),
              told1 = dumpWith("1.jsonl", "--seed 1 ");
  // Seed 1 is also the default, so the two checks work together: if the script's seed were
  // ignored, `own` would match `told1`, and if the flag were ignored, all three dumps would be the
  // same.
  EXPECT_EQ(own, told99);
  EXPECT_NE(own, told1) << "the seed decides how the ice breaks";
}

}  // namespace
