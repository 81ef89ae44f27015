/*
 * Runs one compiled SQL statement: binds fill its parameters, step advances it, and the column
 * readers look at the row step stopped on. Compile, bind and step results go through check, which
 * throws. A statement that has been stepped needs reset before it is bound again, because SQLite
 * refuses binds mid-run.
 */
#include "engine/prefs/SqliteStatement.h"

#include "engine/prefs/SqliteError.h"

#include <sqlite3.h>

namespace sg {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
  check(sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

// The result is ignored because sqlite3_reset only repeats the error of the last step, which step
// has already thrown.
void SqliteStatement::reset() noexcept { sqlite3_reset(statement_); }

void SqliteStatement::bindText(int index, std::string_view text) {
  check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

void SqliteStatement::bindInteger(int index, std::int64_t value) {
  check(sqlite3_bind_int64(statement_, index, value));
}

bool SqliteStatement::step() {
  const int result = sqlite3_step(statement_);
  // ROW and DONE are non-zero codes, so check would throw on them.
  if (result != SQLITE_ROW && result != SQLITE_DONE) {
    check(result);
  }
  return result == SQLITE_ROW;
}

int SqliteStatement::columnType(int column) const { return sqlite3_column_type(statement_, column); }

std::string_view SqliteStatement::columnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // The byte count must be read after the text, whose call may convert the value to UTF-8. A NULL
  // column gives an empty view.
  return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

std::int64_t SqliteStatement::columnInteger(int column) const { return sqlite3_column_int64(statement_, column); }

void SqliteStatement::check(int resultCode) const {
  if (resultCode != SQLITE_OK) {
    // The low byte is the primary code: extended 266 (SQLITE_IOERR_READ) is reported as 10
    // (SQLITE_IOERR).
    throw SqliteError(resultCode & 0xff, sqlite3_errmsg(db_));
  }
}

}  // namespace sg
