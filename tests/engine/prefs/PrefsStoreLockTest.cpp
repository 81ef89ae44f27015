// A record that another process keeps locked: frames do not wait, later flushes retry, and values that
// cannot be saved by exit wait in the recovery file for the next start.

#include "tests/engine/prefs/FileBytes.h"
#include "tests/engine/prefs/PrefsStoreFixture.h"

#include <gmock/gmock.h>

namespace sg::testing {
namespace {

using ::testing::HasSubstr;

// In the first test the lock is held for longer than this, so saveBeforeExit has to give up and
// return false.
constexpr std::chrono::milliseconds kPatience{50};

class PrefsStoreLockTest : public PrefsStoreFixture {
 protected:
  std::filesystem::path recoveryFile() const { return dir.path() / "progress.sqlite3.unsaved"; }
};

TEST_F(PrefsStoreLockTest, ValuesLockedOutUntilExitAreKeptAndTheNextStartSavesThem) {
  {
    auto store = open();
    store->write("Level3Cleared", 1);
    // Saved before the lock is taken, so this key is not among the two that are reported and kept
    // for later.
    store->flush();
    SqliteConnection other = outsideConnection();
    // Takes SQLite's write lock at once, although nothing is written, and holds it until COMMIT.
    other.execute("BEGIN IMMEDIATE");
    store->write("Level4Cleared", 1);
    store->write("Level3Star", 2);
    store->flush();
    EXPECT_TRUE(store->hasUnsavedChanges()) << "the frame's flush gives up at once; the next one retries";

    EXPECT_FALSE(store->saveBeforeExit(kPatience));
    ASSERT_FALSE(reports.empty());
    EXPECT_THAT(reports.back(), HasSubstr("2 changed values could not be saved"));
    EXPECT_THAT(reports.back(), HasSubstr(recoveryFile().string()));
    other.execute("COMMIT");
  }
  // Each line is the value, a space and the key. With the value first, a key may itself contain
  // spaces.
  EXPECT_EQ(readBytes(recoveryFile()), "1 Level4Cleared\n2 Level3Star\n");

  auto store = open();
  EXPECT_EQ(store->read("Level4Cleared"), 1);
  EXPECT_EQ(store->read("Level3Star"), 2);
  EXPECT_FALSE(store->hasUnsavedChanges());
  EXPECT_EQ(valueOnDisk("Level4Cleared"), 1);
  EXPECT_EQ(valueOnDisk("Level3Cleared"), 1);
  EXPECT_FALSE(std::filesystem::exists(recoveryFile())) << "merged and saved: the file goes";
}

TEST_F(PrefsStoreLockTest, ARecoveryFileStaysUntilItsValuesAreSaved) {
  open().reset();  // a record as the game leaves it
  // In the file, a backslash in a key is written as two, and a newline as a backslash and an n,
  // which keeps one entry per line.
  writeBytes(recoveryFile(), "1 Music\n-7 key with \\\\ and \\n inside\n");
  SqliteConnection other = outsideConnection();
  other.execute("BEGIN IMMEDIATE");
  // A held write lock still lets others read, so the existing record opens. The recovered values
  // can be read from the store but not yet saved, so their file must stay.
  auto store = open();
  EXPECT_EQ(store->read("Music"), 1);
  EXPECT_EQ(store->read("key with \\ and \n inside"), -7);
  EXPECT_TRUE(std::filesystem::exists(recoveryFile()));

  other.execute("COMMIT");
  // An ordinary flush is enough to save the recovered values and then remove their file; no second
  // start is needed.
  store->flush();
  EXPECT_EQ(valueOnDisk("Music"), 1);
  EXPECT_FALSE(std::filesystem::exists(recoveryFile()));
}

TEST_F(PrefsStoreLockTest, EverythingSavedAtExitLeavesNoRecoveryFile) {
  auto store = open();
  store->write("Sound", 1);
  EXPECT_TRUE(store->saveBeforeExit(kPatience));
  EXPECT_EQ(valueOnDisk("Sound"), 1);
  EXPECT_FALSE(std::filesystem::exists(recoveryFile()));
}

TEST_F(PrefsStoreLockTest, AnUnreadableRecoveryFileIsMovedAsideAndTheRecordOpens) {
  writeBytes(recoveryFile(), "1 Music\nnot a value\n");
  auto store = open();
  EXPECT_FALSE(store->hasKey("Music"));
  EXPECT_FALSE(std::filesystem::exists(recoveryFile()));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], HasSubstr("line 2"));
  EXPECT_THAT(reports[0], HasSubstr(recoveryFile().string() + ".broken-"));
}

}  // namespace
}  // namespace sg::testing
