/*
 * Checks what opening does when the record cannot be used. Helpers first build a damaged or
 * foreign file and close it; opening must then move it aside unchanged, report that once and start
 * an empty record. A record that is only locked, or a directory that cannot be created, must lead
 * to an exception naming the path instead, with nothing moved aside.
 */
#include "tests/engine/prefs/FileBytes.h"
#include "tests/engine/prefs/PrefsStoreFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace sg::testing {
namespace {

using ::testing::HasSubstr;

/// The files beside the record whose names mark them as set aside.
std::vector<std::filesystem::path> brokenFiles(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.path().filename().string().starts_with("progress.sqlite3.broken-")) {
      found.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order, so the result is sorted to be repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

void makeDatabase(const std::filesystem::path& file, const char* sql) {
  // The temporary connection closes at the end of this statement, so the store finds a finished
  // file that nobody holds open.
  SqliteConnection(file, std::chrono::milliseconds(0)).execute(sql);
}

void saveLevels(const std::filesystem::path& file, int levels) {
  // The store is destroyed when this function returns, so callers can alter the bytes of a closed
  // file.
  auto store = PrefsStore::open(file.parent_path(), [](const std::string&) {});
  for (int level = 1; level <= levels; ++level) {
    store->write("Level" + std::to_string(level) + "Cleared", 1);
  }
  store->write("Sound", 1);
  store->flush();
}

void saveThenCutInHalf(const std::filesystem::path& file) {
  // This many rows fill many pages, so cutting the file in half takes away real content.
  saveLevels(file, 3000);
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

// Every row still reads back; only a structural check notices the header's free-page count is wrong.
void saveThenDamageFreeListCount(const std::filesystem::path& file) {
  saveLevels(file, 3);
  constexpr std::streamoff kFreePageCountOffset = 36;
  // Opened for reading as well as writing, because writing alone would empty the file.
  std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
  bytes.seekp(kFreePageCountOffset);
  // The length is given because the text begins with a zero byte, which would end it as a C
  // string. SQLite stores this count with the high byte first, so it now reads as 7.
  bytes.write("\0\0\0\7", 4);
}

struct BrokenRecord {
  // Also becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

const BrokenRecord kBrokenRecords[] = {
    {"GarbageBytes", [](const auto& file) { writeBytes(file, std::string(5000, '\x5a') + "not a database"); }},
    {"OtherDatabase",
     [](const auto& file) {
       // A healthy SQLite file, but without the progress table.
       makeDatabase(file, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('Sound', 1)");
     }},
    {"WrongColumns", [](const auto& file) { makeDatabase(file, "CREATE TABLE progress(name TEXT, amount REAL)"); }},
    {"TextValue",
     [](const auto& file) {
       // An INTEGER column in SQLite still accepts text that is not a number, so the column types
       // look right and only the value is wrong.
       makeDatabase(
           file,
           "CREATE TABLE progress(key TEXT PRIMARY KEY, value INTEGER); INSERT INTO progress VALUES('Sound', 'loud')");
     }},
    {"ValueBeyond32Bits",
     [](const auto& file) {
       // 4294967296 is 2 to the power 32. Cut down to 32 bits it would read as 0, so it has to be
       // rejected, not converted.
       makeDatabase(file,
                    "CREATE TABLE progress(key TEXT PRIMARY KEY, value INTEGER); INSERT INTO progress VALUES('Sound', "
                    "4294967296)");
     }},
    {"RecordCutInHalf", saveThenCutInHalf},
    {"FreeListCountDamaged", saveThenDamageFreeListCount},
};

// GoogleTest finds this by argument type and uses it to show the parameter in its messages.
void PrintTo(const BrokenRecord& record, std::ostream* out) { *out << record.name; }

class UnreadableRecordTest : public PrefsStoreFixture, public ::testing::WithParamInterface<BrokenRecord> {};

TEST_P(UnreadableRecordTest, IsMovedAsideUntouchedReportedAndReplacedByAFreshRecord) {
  GetParam().make(file());
  // Read before the store opens, since opening moves the file away.
  const std::string original = readBytes(file());

  auto store = open();

  const auto aside = brokenFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readBytes(aside[0]), original);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], HasSubstr(file().string()));
  EXPECT_THAT(reports[0], HasSubstr(aside[0].string()));

  EXPECT_FALSE(store->hasKey("Sound"));
  store->write("Sound", 1);
  store->flush();
  // Closes the fresh record, so the next open has to read the value from the file.
  store.reset();
  EXPECT_EQ(open()->read("Sound"), 1);
  EXPECT_EQ(reports.size(), 1u) << "the fresh record must open cleanly";
}

INSTANTIATE_TEST_SUITE_P(BrokenRecords, UnreadableRecordTest, ::testing::ValuesIn(kBrokenRecords),
                         [](const auto& info) { return std::string(info.param.name); });

using PrefsStoreRecoveryTest = PrefsStoreFixture;

TEST_F(PrefsStoreRecoveryTest, EachBrokenRecordKeepsItsOwnFile) {
  writeBytes(file(), "first broken record");
  // The returned store is dropped at once, which closes the new record before the next line
  // overwrites it. Both moves can fall in the same second, and the names must still differ.
  open();
  writeBytes(file(), "second broken record");
  open();

  std::vector<std::string> contents;
  for (const auto& aside : brokenFiles(dir.path())) {
    contents.push_back(readBytes(aside));
  }
  EXPECT_THAT(contents, ::testing::UnorderedElementsAre("first broken record", "second broken record"));
}

TEST_F(PrefsStoreRecoveryTest, RecordLockedByAnotherProcessIsNotMovedAside) {
  open()->write("Sound", 1);
  SqliteConnection other = outsideConnection();
  // In write-ahead mode BEGIN EXCLUSIVE alone would still let readers in, so the exclusive locking
  // mode is set first.
  other.execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");

  try {
    open();
    FAIL() << "opening a locked record must fail";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr(file().string()));
  }
  EXPECT_TRUE(brokenFiles(dir.path()).empty());
  EXPECT_TRUE(reports.empty());
}

TEST_F(PrefsStoreRecoveryTest, DirectoryThatCannotBeCreatedThrowsNamingIt) {
  writeBytes(dir.path() / "blocker", "a file where a directory is needed");
  // No directory can be made below a regular file, so this fails whatever permissions the test
  // runs with.
  const auto saves = dir.path() / "blocker" / "saves";
  try {
    PrefsStore::open(saves, [](const std::string&) {});
    FAIL() << "opening under a regular file must fail";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr(saves.string()));
  }
}

}  // namespace
}  // namespace sg::testing
