#include "tests/engine/prefs/PrefsStoreFixture.h"

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace sg::testing {
namespace {

using PrefsStoreKillTest = PrefsStoreFixture;

// The child writes and flushes, then dies by SIGKILL: no destructor, no close, no checkpoint runs.
[[noreturn]] void writeFlushAndDie(const std::filesystem::path& directory) {
  try {
    auto store = PrefsStore::open(directory, [](const std::string&) {});
    store->write("Level12Star", 3);
    store->flush();
    std::raise(SIGKILL);
  } catch (...) {
  }
  _exit(1);
}

TEST_F(PrefsStoreKillTest, FlushedWriteSurvivesAKilledProcess) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    writeFlushAndDie(dir.path());
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed before it flushed";

  auto store = open();
  EXPECT_EQ(store->read("Level12Star"), 3);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace sg::testing
