#pragma once

#include "engine/prefs/SqliteStatement.h"

#include <chrono>
#include <filesystem>
#include <string>

struct sqlite3;

namespace sg {

/// One open SQLite database file, closed on destruction. Used from one thread only.
class SqliteConnection {
 public:
  /// Opens the file at `path` for reading and writing, creating it when missing; a call that finds
  /// the file locked waits up to `busyTimeout` before failing. Throws SqliteError.
  SqliteConnection(const std::filesystem::path& path, std::chrono::milliseconds busyTimeout);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  /// Runs SQL text of one or more statements, discarding any rows. Throws SqliteError.
  void execute(const char* sql);

  /// Compiles one statement for repeated runs; the statement must be destroyed before this connection.
  SqliteStatement prepare(const char* sql);

  /// From now on a call that finds the file locked waits up to `busyTimeout` (0: fails at once).
  void setBusyTimeout(std::chrono::milliseconds busyTimeout);

  /// Rolls back the open transaction, if any; never throws (called while handling another failure).
  void rollBackIfOpen() noexcept;

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace sg
