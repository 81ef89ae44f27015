/*
 * Checks that moving a file aside renames it with a timestamp, keeps earlier files moved in the
 * same second, and takes the write-ahead log along. The time is passed in, so the expected names
 * are exact.
 */
#include "engine/prefs/MoveAside.h"

#include "tests/engine/prefs/FileBytes.h"
#include "tests/engine/prefs/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace sg::testing {
namespace {

using namespace std::chrono;

// The 600 ms must be cut off, not rounded up: the names below end in 030405Z.
const system_clock::time_point kSecondJan2024At030405 = sys_days{year{2024} / 1 / 2} + 3h + 4min + 5s + 600ms;

class MoveAsideTest : public ::testing::Test {
 protected:
  TemporaryDirectory dir;
  // Must be declared after dir, because members are initialised in that order.
  std::filesystem::path file = dir.path() / "progress.sqlite3";
};

TEST_F(MoveAsideTest, NamesTheFileAfterTheUtcSecond) {
  writeBytes(file, "old");
  const auto aside = moveAside(file, kSecondJan2024At030405);

  EXPECT_EQ(aside, dir.path() / "progress.sqlite3.broken-20240102T030405Z");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(readBytes(aside), "old");
}

TEST_F(MoveAsideTest, ASecondMoveInTheSameSecondTakesANewName) {
  writeBytes(file, "first");
  const auto first = moveAside(file, kSecondJan2024At030405);
  writeBytes(file, "second");
  const auto second = moveAside(file, kSecondJan2024At030405);

  EXPECT_EQ(second, dir.path() / "progress.sqlite3.broken-20240102T030405Z-2");
  EXPECT_EQ(readBytes(first), "first");
  EXPECT_EQ(readBytes(second), "second");
}

TEST_F(MoveAsideTest, SideFilesTravelUnderTheNewName) {
  writeBytes(file, "pages");
  writeBytes(dir.path() / "progress.sqlite3-wal", "log");
  const auto aside = moveAside(file, kSecondJan2024At030405);

  // SQLite looks for a log under the database's name plus "-wal", so the log must follow the
  // rename to stay with its pages.
  EXPECT_EQ(readBytes(aside.string() + "-wal"), "log");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "progress.sqlite3-wal"));
}

}  // namespace
}  // namespace sg::testing
