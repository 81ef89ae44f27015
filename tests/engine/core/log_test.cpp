// The log: levels choose the stream and the filter; memory stays bounded; the game's lines are unchanged.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/platform/log.h"

namespace sg {
namespace {

class LogTest : public ::testing::Test {
 protected:
  // The level is shared by all tests in the process, so it is put back to Info here. Otherwise the
  // Debug level left by the filter test's last case would break a test that expects debug lines to
  // be hidden.
  void TearDown() override { Log::setLevel(Log::Level::Info); }
};

struct Printed {
  std::string out, err;
};

template <class Write>
Printed printed(Write write) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // The text is fetched only after the call returns, and fetching it also ends the capture.
  // GoogleTest allows one capture per stream at a time, so calls to this helper must not be
  // nested.
  write();
  Printed p;
  p.out = ::testing::internal::GetCapturedStdout();
  p.err = ::testing::internal::GetCapturedStderr();
  return p;
}

void everyLevel() {
  Log::error("E");
  Log::warning("W");
  Log::info("I");
  Log::debug("D");
  Log::write("Cleared5");
}

TEST_F(LogTest, ErrorsAndWarningsGoToStandardErrorTheRestToStandardOutput) {
  Printed p = printed(everyLevel);
  EXPECT_EQ(p.err, "E\nW\n");
  EXPECT_EQ(p.out, "I\nCleared5\n") << "debug is hidden by default; the game's lines print word for word";
}

TEST_F(LogTest, TheLevelFiltersWhatIsPrintedButEveryLineIsKept) {
  struct Case {
    Log::Level level;
    const char* err;
    const char* out;
  };
  // Lines from write() follow the same filter as info: Cleared5 is absent at Warning and printed
  // at Debug.
  for (const Case& c : {Case{Log::Level::Error, "E\n", ""}, Case{Log::Level::Warning, "E\nW\n", ""},
                        Case{Log::Level::Debug, "E\nW\n", "I\nD\nCleared5\n"}}) {
    Log::setLevel(c.level);
    // Earlier tests have already logged lines, so the mark limits since() to the five written in
    // this pass.
    std::size_t mark = Log::count();
    Printed p = printed(everyLevel);
    EXPECT_EQ(p.err, c.err);
    EXPECT_EQ(p.out, c.out);
    EXPECT_EQ(Log::since(mark), (std::vector<std::string>{"E", "W", "I", "D", "Cleared5"}));
  }
}

TEST_F(LogTest, LevelsAreNamedInLowerCase) {
  EXPECT_EQ(Log::levelNamed("warning"), Log::Level::Warning);
  EXPECT_EQ(Log::levelNamed("debug"), Log::Level::Debug);
  EXPECT_FALSE(Log::levelNamed("Warning"));
  EXPECT_FALSE(Log::levelNamed("verbose"));
}

TEST_F(LogTest, AGameLoggingEveryFrameKeepsABoundedBufferAndReadersKeepTheirPlace) {
  std::size_t mark = Log::count();
  // Debug lies below the default level, so these lines are stored without flooding the output.
  for (int frame = 0; frame < 100000; ++frame) Log::debug("frame " + std::to_string(frame));
  // The count is a running total of lines written, not of lines still held, which is why it can
  // serve as a reader's place after old lines are gone.
  EXPECT_EQ(Log::count(), mark + 100000);
  EXPECT_LE(Log::lines().size(), 20000u);
  EXPECT_GE(Log::lines().size(), 10000u);
  EXPECT_EQ(Log::lines().back(), "frame 99999");
  std::size_t lastFrame = Log::count() - 1;
  EXPECT_EQ(Log::since(lastFrame), std::vector<std::string>{"frame 99999"});
  EXPECT_EQ(Log::since(mark).front(), Log::lines().front()) << "a mark older than the buffer starts at its front";
}

}  // namespace
}  // namespace sg
