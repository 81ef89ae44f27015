#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sg {

/// One compiled SQL statement, finalized on destruction. Made by SqliteConnection::prepare.
class SqliteStatement {
 public:
  /// Compiles `sql` on `db`, which the caller keeps open for the statement's lifetime. Throws SqliteError.
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  /// Rewinds the statement so it can run again; bound values stay until rebound.
  void reset() noexcept;

  /// Binds text to 1-based parameter `index`; SQLite copies it, so `text` need not outlive the call.
  void bindText(int index, std::string_view text);

  /// Binds an integer to 1-based parameter `index`.
  void bindInteger(int index, std::int64_t value);

  /// Runs to the next row: true when a row is ready to read, false when the statement is done.
  /// Throws SqliteError.
  bool step();

  /// SQLite's storage class (SQLITE_INTEGER, SQLITE_TEXT, ...) of 0-based `column` in the current row.
  int columnType(int column) const;

  /// Text of `column` in the current row; valid until the next step or reset.
  std::string_view columnText(int column) const;

  /// Integer value of `column` in the current row.
  std::int64_t columnInteger(int column) const;

 private:
  void check(int resultCode) const;

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace sg
