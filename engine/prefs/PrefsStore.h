#pragma once

#include "engine/prefs/PrefsValues.h"
#include "engine/prefs/RecoveryFile.h"
#include "engine/prefs/SqliteConnection.h"
#include "engine/prefs/SqliteStatement.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sg {

/// The saved-progress record: 32-bit integers under text keys, held in memory and saved to
/// progress.sqlite3 by flush. Used from the game thread only.
class PrefsStore {
 public:
  /// Receives one line of text for the log: a record moved aside, a failed save.
  using Report = std::function<void(const std::string&)>;

  /// Where the app keeps the record: $SLINGSHOT_SAVE_DIR, else $XDG_DATA_HOME/slingshot, else
  /// $HOME/.local/share/slingshot. Throws std::runtime_error when none of them is set.
  static std::filesystem::path defaultDirectory();

  /// Called once by the app at start: creates `directory` when needed and loads its record. An
  /// unreadable record is moved aside, `report`ed and replaced by an empty one. The store keeps a
  /// copy of `report` for later save failures. Throws std::runtime_error naming the path when the
  /// directory cannot be created or written.
  static std::unique_ptr<PrefsStore> open(const std::filesystem::path& directory, const Report& report);

  /// A record that starts empty and lives only in memory (an in-memory SQLite database): tools
  /// that play many runs, and processes forked from one, use it so that no run writes a file.
  static std::unique_ptr<PrefsStore> inMemory(const Report& report);

  /// True once `key` has been written, in this run or an earlier one. No disk access.
  bool hasKey(std::string_view key) const;

  /// The value under `key`, 0 when it was never written. No disk access, no allocation.
  std::int32_t read(std::string_view key) const;

  /// Stores `value` under `key` in memory for every later read; flush saves it. Writing the value a
  /// key already holds changes nothing.
  void write(std::string_view key, std::int32_t value);

  /// True while some write has not been saved by a successful flush.
  bool hasUnsavedChanges() const;

  /// Called by the engine at the end of a frame that wrote: saves every changed key in one
  /// transaction. Once it returns without a report the values survive a killed process. Never waits
  /// for a lock another process holds: on failure nothing is saved, the values stay unsaved for the
  /// next flush, and the error is reported (once per run of failures).
  void flush();

  /// Called by the app once at exit: flushes, waiting up to `patience` for a lock another process
  /// holds. Values that still cannot be saved go to the recovery file beside the record (merged by
  /// the next open) and are reported; then it returns false. True when everything is saved.
  bool saveBeforeExit(std::chrono::milliseconds patience);

 private:
  static std::unique_ptr<PrefsStore> openFile(const std::filesystem::path& file, const Report& report);
  PrefsStore(std::filesystem::path file, const Report& report);
  void mergeRecoveryFile();
  void saveUnsaved();
  void markSaved();

  std::filesystem::path file_;
  Report report_;
  SqliteConnection db_;
  PrefsValues values_;
  mutable const PrefsValues::value_type* lastRead_ = nullptr;  // the entry read() found last
  SqliteStatement upsert_;
  std::vector<PrefsValues::value_type*> unsaved_;
  bool lastFlushFailed_ = false;
  bool recoveryFileMerged_ = false;  // the recovery file goes once its values are saved
};

}  // namespace sg
