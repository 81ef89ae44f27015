/*
 * Owns one SQLite handle from opening to closing and lends it to the statements it prepares.
 * Failures while opening or in execute become SqliteError with the primary code, which PrefsStore
 * uses to tell unreadable files from other trouble.
 */
#include "engine/prefs/SqliteConnection.h"

#include "engine/prefs/SqliteError.h"

#include <sqlite3.h>

namespace sg {

SqliteConnection::SqliteConnection(const std::filesystem::path& path, std::chrono::milliseconds busyTimeout) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int result = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (result != SQLITE_OK) {
    // The message belongs to the handle, so it is copied before closing; a throwing constructor
    // never reaches the destructor, hence the close here.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
    sqlite3_close(db_);
    throw SqliteError(result & 0xff, message);
  }
  setBusyTimeout(busyTimeout);
}

void SqliteConnection::setBusyTimeout(std::chrono::milliseconds busyTimeout) {
  sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

void SqliteConnection::execute(const char* sql) {
  const int result = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) {
    // The low byte is the primary code: 266 (SQLITE_IOERR_READ) becomes 10 (SQLITE_IOERR).
    throw SqliteError(result & 0xff, sqlite3_errmsg(db_));
  }
}

SqliteStatement SqliteConnection::prepare(const char* sql) { return SqliteStatement(db_, sql); }

void SqliteConnection::rollBackIfOpen() noexcept {
  // Zero means a transaction is open; after a failed BEGIN there is none to undo.
  if (sqlite3_get_autocommit(db_) == 0) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

}  // namespace sg
