// Opening: a progress file that SQLite cannot read (not a database, failed integrity check) or that
// holds other tables is never written over. It is renamed to progress.sqlite3.broken-<UTC time>, the
// move is reported, and an empty record starts in its place. Every other failure (no permission, a
// disk error, the file locked by another running copy) says nothing about the file's contents, so
// open throws rather than set aside a record that may be fine.
//
// Locks: another process (a second copy of the game, a backup tool) may hold the record locked for
// a while. Opening waits a little for it; a flush inside a frame never waits, so the game keeps its
// frame rate and retries on the next frame that ends with unsaved values. At exit the app gives it a
// bounded wait, and values that still cannot be saved are kept in a recovery file beside the record
// (RecoveryFile) rather than dropped; the next open merges them into the record and deletes the file
// once they are saved.
//
// Memory: values live in an unordered_map with a transparent hash, so read() finds a
// std::string_view without building a std::string. Changed entries are listed by address (node
// addresses survive rehashing, and keys are never erased), so flush visits only those.

#include "engine/prefs/PrefsStore.h"

#include "engine/prefs/MoveAside.h"
#include "engine/prefs/ProgressTable.h"
#include "engine/prefs/SqliteError.h"
#include "engine/prefs/UnreadableRecord.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace sg {
namespace {

constexpr const char* kFileName = "progress.sqlite3";

// How long opening the record waits for another process that holds it locked; flushes in a frame
// wait not at all.
constexpr std::chrono::milliseconds kOpenTimeout{2000};
constexpr std::chrono::milliseconds kNoWait{0};

std::optional<std::filesystem::path> environmentPath(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') {
    return std::nullopt;
  }
  return std::filesystem::path(value);
}

void prepareDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    throw std::runtime_error("cannot create the save directory " + directory.string() + ": " + error.message());
  }
  if (::access(directory.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error("cannot write to the save directory " + directory.string() + ": " + std::strerror(errno));
  }
}

bool saysFileIsUnreadable(const SqliteError& error) {
  return error.code() == SQLITE_CORRUPT || error.code() == SQLITE_NOTADB;
}

}  // namespace

std::filesystem::path PrefsStore::defaultDirectory() {
  if (auto directory = environmentPath("SLINGSHOT_SAVE_DIR")) {
    return *directory;
  }
  // A relative XDG_DATA_HOME is invalid and must be ignored.
  if (auto dataHome = environmentPath("XDG_DATA_HOME"); dataHome && dataHome->is_absolute()) {
    return *dataHome / "slingshot";
  }
  if (auto home = environmentPath("HOME")) {
    return *home / ".local" / "share" / "slingshot";
  }
  throw std::runtime_error("cannot find a save directory: none of SLINGSHOT_SAVE_DIR, XDG_DATA_HOME, HOME is set");
}

std::unique_ptr<PrefsStore> PrefsStore::open(const std::filesystem::path& directory, const Report& report) {
  prepareDirectory(directory);
  const std::filesystem::path file = directory / kFileName;
  std::unique_ptr<PrefsStore> store;
  try {
    store = openFile(file, report);
  } catch (const UnreadableRecord& unreadable) {
    const auto aside = moveAside(file, std::chrono::system_clock::now());
    report("saved progress " + file.string() + " could not be read (" + unreadable.what() + "); moved it to " +
           aside.string() + " and started a fresh record");
    store = openFile(file, report);
  }
  store->mergeRecoveryFile();
  return store;
}

void PrefsStore::mergeRecoveryFile() {
  const RecoveryFile recovery(file_);
  if (!recovery.exists()) {
    return;
  }
  RecoveryFile::Entries entries;
  try {
    entries = recovery.read();
  } catch (const UnreadableRecord& unreadable) {
    const auto aside = moveAside(recovery.path(), std::chrono::system_clock::now());
    report_("unsaved progress " + recovery.path().string() + " could not be read (" + unreadable.what() +
            "); moved it to " + aside.string());
    return;
  }
  for (const auto& [key, value] : entries) {
    write(key, value);
  }
  recoveryFileMerged_ = true;
  report_("took " + std::to_string(entries.size()) + " values that an earlier run could not save from " +
          recovery.path().string());
  flush();
}

std::unique_ptr<PrefsStore> PrefsStore::inMemory(const Report& report) { return openFile(":memory:", report); }

std::unique_ptr<PrefsStore> PrefsStore::openFile(const std::filesystem::path& file, const Report& report) {
  try {
    return std::unique_ptr<PrefsStore>(new PrefsStore(file, report));
  } catch (const SqliteError& error) {
    if (saysFileIsUnreadable(error)) {
      throw UnreadableRecord(error.what());
    }
    throw std::runtime_error("cannot open saved progress " + file.string() + ": " + error.what());
  }
}

PrefsStore::PrefsStore(std::filesystem::path file, const Report& report)
    : file_(std::move(file)),
      report_(report),
      db_(file_, kOpenTimeout),
      values_(loadProgressTable(db_)),
      upsert_(openProgressTableForWriting(db_)) {
  db_.setBusyTimeout(kNoWait);
}

bool PrefsStore::hasKey(std::string_view key) const { return values_.contains(key); }

std::int32_t PrefsStore::read(std::string_view key) const {
  // The game reads the same setting frame after frame: the entry found last is tried first.
  if (lastRead_ && lastRead_->first == key) return lastRead_->second.value;
  const auto found = values_.find(key);
  if (found == values_.end()) return 0;
  lastRead_ = &*found;
  return found->second.value;
}

void PrefsStore::write(std::string_view key, std::int32_t value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    found = values_.emplace(std::string(key), PrefsEntry{}).first;
  } else if (found->second.value == value) {
    return;
  }
  found->second.value = value;
  if (!found->second.unsaved) {
    found->second.unsaved = true;
    unsaved_.push_back(&*found);
  }
}

bool PrefsStore::hasUnsavedChanges() const { return !unsaved_.empty(); }

void PrefsStore::flush() {
  if (unsaved_.empty()) {
    return;
  }
  try {
    saveUnsaved();
  } catch (const SqliteError& error) {
    db_.rollBackIfOpen();
    if (!lastFlushFailed_) {
      report_("could not save progress to " + file_.string() + ": " + error.what() + "; " +
              std::to_string(unsaved_.size()) + " changed values stay in memory for the next flush");
    }
    lastFlushFailed_ = true;
    return;
  }
  markSaved();
}

bool PrefsStore::saveBeforeExit(std::chrono::milliseconds patience) {
  db_.setBusyTimeout(patience);
  flush();
  db_.setBusyTimeout(kNoWait);
  if (unsaved_.empty()) {
    return true;
  }
  RecoveryFile::Entries entries;
  for (const auto* entry : unsaved_) {
    entries.emplace_back(entry->first, entry->second.value);
  }
  const RecoveryFile recovery(file_);
  try {
    recovery.write(entries);
  } catch (const std::runtime_error& error) {
    report_(std::to_string(entries.size()) + " changed values are lost: they could not be saved to " + file_.string() +
            ", nor kept: " + error.what());
    return false;
  }
  report_(std::to_string(entries.size()) + " changed values could not be saved to " + file_.string() +
          "; they are kept in " + recovery.path().string() + " and the next start takes them");
  return false;
}

void PrefsStore::saveUnsaved() {
  db_.execute("BEGIN IMMEDIATE");
  for (const auto* entry : unsaved_) {
    upsert_.reset();
    upsert_.bindText(1, entry->first);
    upsert_.bindInteger(2, entry->second.value);
    upsert_.step();
  }
  db_.execute("COMMIT");
}

void PrefsStore::markSaved() {
  for (auto* entry : unsaved_) {
    entry->second.unsaved = false;
  }
  unsaved_.clear();
  lastFlushFailed_ = false;
  if (recoveryFileMerged_) {
    RecoveryFile(file_).remove();
    recoveryFileMerged_ = false;
  }
}

}  // namespace sg
