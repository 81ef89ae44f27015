// A record that another process keeps locked for a whole run: the run ends with its own exit code and
// a message, the values wait in the recovery file, and the next run saves them.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/GameRun.h"

namespace {

using sg::testing::GameRun;

/// Runs the game binary with `arguments` (already shell-safe), capturing stderr alone.
GameRun runForErrors(const std::string& arguments) { return sg::testing::runGame(arguments + " 2>&1 >/dev/null"); }

/// A connection of another process's kind to the record, holding its write lock while it lives.
class WriteLock {
 public:
  explicit WriteLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  ~WriteLock() { sqlite3_close(db_); }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  /// The value on disk under `key`, or -1 when missing.
  static int valueOnDisk(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM progress WHERE key = ?1", -1, &query, nullptr);
    sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    int value = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
    sqlite3_finalize(query);
    sqlite3_close(db);
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST(LockedRecordTest, ValuesThatCannotBeSavedByExitAreKeptReportedAndSavedByTheNextRun) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("slingshot-locked-" + std::to_string(::getpid()));
  const std::filesystem::path record = dir / "progress.sqlite3";
  const std::string saveDir = " --save-dir " + dir.string();
  ASSERT_EQ(runForErrors("--headless --frames 2" + saveDir).exitCode, 0);  // the menu makes the record

  {
    WriteLock lock(record);
    GameRun locked = runForErrors("--headless --scene 1 --frames 2" + saveDir);
    EXPECT_EQ(locked.exitCode, 3) << locked.output;
    EXPECT_NE(locked.output.find("could not be saved"), std::string::npos) << locked.output;
    EXPECT_NE(locked.output.find(record.string() + ".unsaved"), std::string::npos) << locked.output;
  }
  EXPECT_TRUE(std::filesystem::exists(record.string() + ".unsaved"));
  EXPECT_EQ(WriteLock::valueOnDisk(record, "Music"), -1) << "the level's first write never reached the record";

  GameRun next = runForErrors("--headless --frames 2" + saveDir);
  EXPECT_EQ(next.exitCode, 0) << next.output;
  EXPECT_EQ(WriteLock::valueOnDisk(record, "Music"), 1);
  EXPECT_FALSE(std::filesystem::exists(record.string() + ".unsaved"));
  std::filesystem::remove_all(dir);
}

}  // namespace
