#pragma once

#include <stdexcept>
#include <string>

namespace sg {

/// A failed SQLite call: the primary result code and a message naming what failed.
class SqliteError : public std::runtime_error {
 public:
  /// Thrown by SqliteConnection and SqliteStatement; `code` is a primary code such as SQLITE_BUSY.
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  /// The primary SQLite result code, for callers that treat some failures differently.
  int code() const noexcept { return code_; }

 private:
  int code_;
};

}  // namespace sg
