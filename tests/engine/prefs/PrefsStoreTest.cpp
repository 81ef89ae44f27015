/*
 * Checks a key-value store of integers that keeps changes in memory until a flush writes them to
 * an SQLite file. Most tests write through the store, then compare three views: what the store
 * reads back, whether it still has unsaved changes, and what a separate connection finds in the
 * file. The failure tests use such a connection to make a flush fail, by a trigger or a held lock,
 * then lift the obstacle and flush again. Reports collected by the fixture show whether a failure
 * was announced, and how often.
 */
#include "tests/engine/prefs/PrefsStoreFixture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <limits>

namespace sg::testing {
namespace {

using ::testing::HasSubstr;

using PrefsStoreTest = PrefsStoreFixture;

// Holds a plain pointer to a string literal so that the table below can be constexpr.
struct StoredValue {
  const char* key;
  std::int32_t value;
};

// Extremes of the range, zero (which must still count as present), and keys that differ only in case.
constexpr StoredValue kValues[] = {
    {"Sound", 1},
    {"sound", 0},
    {"Level12Star", 3},
    {"Ball10Locked", std::numeric_limits<std::int32_t>::min()},
    {"Level31Cleared", std::numeric_limits<std::int32_t>::max()},
    {"", -7},
};

TEST_F(PrefsStoreTest, MissingKeyIsAbsentAndReadsZero) {
  auto store = open();
  EXPECT_FALSE(store->hasKey("Level1Cleared"));
  EXPECT_EQ(store->read("Level1Cleared"), 0);
  // Reading an absent key must not create it with the value 0, which would count as a change.
  EXPECT_FALSE(store->hasUnsavedChanges());
}

TEST_F(PrefsStoreTest, WritesAreReadBackAtOnceAndKeptApart) {
  auto store = open();
  for (const auto& [key, value] : kValues) {
    store->write(key, value);
  }
  // A second loop, so each key is checked after all the others were written; one that overwrote
  // another would show up here.
  for (const auto& [key, value] : kValues) {
    EXPECT_TRUE(store->hasKey(key)) << key;
    EXPECT_EQ(store->read(key), value) << key;
  }
  EXPECT_EQ(store->read("Sound"), 1);
  // A lookup that remembered its last answer and matched keys loosely would give 1 here.
  EXPECT_EQ(store->read("sound"), 0) << "a key that differs from the last one read only in case";
  EXPECT_EQ(store->read("Sound"), 1);
  store->write("Sound", 0);
  EXPECT_EQ(store->read("Sound"), 0) << "a key read just before its write";
}

TEST_F(PrefsStoreTest, FlushedValuesSurviveCloseAndReopen) {
  {
    // The inner scope destroys this store before the next one opens, so the values read later can
    // only come from the file.
    auto store = open();
    for (const auto& [key, value] : kValues) {
      store->write(key, value);
    }
    store->flush();
    EXPECT_FALSE(store->hasUnsavedChanges());
  }
  auto reopened = open();
  for (const auto& [key, value] : kValues) {
    EXPECT_TRUE(reopened->hasKey(key)) << key;
    EXPECT_EQ(reopened->read(key), value) << key;
  }
  EXPECT_THAT(reports, ::testing::IsEmpty());
}

TEST_F(PrefsStoreTest, InMemoryRecordKeepsItsValuesToItselfAndFlushesWithoutAFile) {
  auto first = PrefsStore::inMemory([this](const std::string& line) { reports.push_back(line); });
  auto second = PrefsStore::inMemory([this](const std::string& line) { reports.push_back(line); });
  first->write("Level3Star", 3);
  first->flush();
  EXPECT_FALSE(first->hasUnsavedChanges());
  EXPECT_EQ(first->read("Level3Star"), 3);
  EXPECT_FALSE(second->hasKey("Level3Star")) << "every in-memory record starts empty";
  EXPECT_THAT(reports, ::testing::IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(PrefsStoreTest, WriteReachesTheFileOnlyOnFlush) {
  auto store = open();
  store->write("Music", 1);
  EXPECT_TRUE(store->hasUnsavedChanges());
  // Here nullopt means that no row has the key. The table itself must exist as soon as the store
  // is open, since SQLite refuses to prepare a query on a missing one.
  EXPECT_EQ(valueOnDisk("Music"), std::nullopt);

  store->flush();
  EXPECT_EQ(valueOnDisk("Music"), 1);
}

TEST_F(PrefsStoreTest, WritingTheValueAKeyHoldsLeavesNothingToSave) {
  auto store = open();
  store->write("BallNum", 0);
  EXPECT_TRUE(store->hasUnsavedChanges()) << "a new key is a change even when its value is 0";
  store->flush();

  store->write("BallNum", 0);
  EXPECT_FALSE(store->hasUnsavedChanges());
  store->write("BallNum", 2);
  EXPECT_TRUE(store->hasUnsavedChanges());
}

TEST_F(PrefsStoreTest, FlushWritesOnlyTheKeysChangedSinceTheLastFlush) {
  auto store = open();
  store->write("Sound", 1);
  store->write("Music", 1);
  store->flush();
  // Change "Sound" behind the store's back: a flush that rewrote every key would put 1 back.
  outsideConnection().execute("UPDATE progress SET value = 99 WHERE key = 'Sound'");

  // Makes the next flush have something to save; with no change pending, it could leave "Sound" at
  // 99 without proving that keys are picked one by one.
  store->write("Music", 0);
  store->flush();
  EXPECT_EQ(valueOnDisk("Sound"), 99);
  EXPECT_EQ(valueOnDisk("Music"), 0);
}

TEST_F(PrefsStoreTest, FailedFlushSavesNothingKeepsValuesAndReportsOnce) {
  auto store = open();
  // The trigger is stored in the file's schema, so it also fires for the store's own connection.
  // RAISE(ABORT) undoes just the failing statement, so "Level2Cleared" disappears only if the
  // store rolls back its whole transaction.
  outsideConnection().execute(
      "CREATE TRIGGER refuse_music BEFORE INSERT ON progress WHEN NEW.key = 'Music' "
      "BEGIN SELECT RAISE(ABORT, 'disk refused Music'); END");

  store->write("Level2Cleared", 1);  // saved first, then undone by the failure after it
  store->write("Music", 1);
  store->flush();
  // The trigger is still there, so this flush fails too, yet the report count below stays at 1.
  store->flush();

  EXPECT_TRUE(store->hasUnsavedChanges());
  EXPECT_EQ(store->read("Music"), 1);
  EXPECT_EQ(store->read("Level2Cleared"), 1);
  EXPECT_EQ(valueOnDisk("Level2Cleared"), std::nullopt);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], HasSubstr(file().string()));
  EXPECT_THAT(reports[0], HasSubstr("disk refused Music"));

  outsideConnection().execute("DROP TRIGGER refuse_music");
  // Nothing is written again before this flush: the failed changes must have stayed pending, both
  // of them.
  store->flush();
  EXPECT_FALSE(store->hasUnsavedChanges());
  EXPECT_EQ(valueOnDisk("Music"), 1);
  EXPECT_EQ(valueOnDisk("Level2Cleared"), 1);
}

TEST_F(PrefsStoreTest, FlushFailsWhileAnotherProcessHoldsTheWriteLock) {
  auto store = open();
  store->write("Music", 1);
  // Kept in a variable because closing the connection would end its transaction and release the
  // lock before the flush.
  SqliteConnection other = outsideConnection();
  // IMMEDIATE takes the write lock at once; a plain BEGIN would wait until the first statement
  // that needs one.
  other.execute("BEGIN IMMEDIATE");

  store->flush();
  EXPECT_TRUE(store->hasUnsavedChanges());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], HasSubstr("locked"));

  other.execute("COMMIT");
  store->flush();
  EXPECT_FALSE(store->hasUnsavedChanges());
  EXPECT_EQ(valueOnDisk("Music"), 1);
}

}  // namespace
}  // namespace sg::testing
