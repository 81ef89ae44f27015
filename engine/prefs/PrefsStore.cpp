// Opening: a progress file that SQLite cannot read (not a database, failed integrity check) or that
// holds other tables is never written over. It is renamed to progress.sqlite3.broken-<UTC time>, the
// move is reported, and an empty record starts in its place. Every other failure (no permission, a
// disk error, the file locked by another running copy) says nothing about the file's contents, so
// open throws rather than set aside a record that may be fine.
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

// How long a save or the opening waits for another process that holds the file locked. Short,
// because flush runs inside a frame; a save that times out stays unsaved for the next flush.
constexpr std::chrono::milliseconds kBusyTimeout{250};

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
        throw std::runtime_error("cannot write to the save directory " + directory.string() + ": " +
                                 std::strerror(errno));
    }
}

bool saysFileIsUnreadable(const SqliteError& error) {
    return error.code() == SQLITE_CORRUPT || error.code() == SQLITE_NOTADB;
}

} // namespace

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
    try {
        return openFile(file, report);
    } catch (const UnreadableRecord& unreadable) {
        const auto aside = moveAside(file, std::chrono::system_clock::now());
        report("saved progress " + file.string() + " could not be read (" + unreadable.what() + "); moved it to " +
               aside.string() + " and started a fresh record");
    }
    return openFile(file, report);
}

std::unique_ptr<PrefsStore> PrefsStore::inMemory(const Report& report) {
    return openFile(":memory:", report);
}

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
      db_(file_, kBusyTimeout),
      values_(loadProgressTable(db_)),
      upsert_(openProgressTableForWriting(db_)) {}

bool PrefsStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

std::int32_t PrefsStore::read(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second.value;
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

bool PrefsStore::hasUnsavedChanges() const {
    return !unsaved_.empty();
}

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
}

} // namespace sg
