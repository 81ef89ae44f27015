#pragma once

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqliteConnection.h"
#include "tests/engine/prefs/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sg::testing {

/// A fresh save directory per test, the lines the store reports, and a second connection to look at
/// what actually reached the file.
class PrefsStoreFixture : public ::testing::Test {
 protected:
  std::unique_ptr<PrefsStore> open() {
    return PrefsStore::open(dir.path(), [this](const std::string& line) { reports.push_back(line); });
  }

  std::filesystem::path file() const { return dir.path() / "progress.sqlite3"; }

  /// A connection of its own to the record file, as another process would have.
  SqliteConnection outsideConnection() const { return SqliteConnection(file(), std::chrono::milliseconds(0)); }

  /// The value the file holds under `key`, read through an outside connection.
  std::optional<std::int64_t> valueOnDisk(const std::string& key) const {
    SqliteConnection db = outsideConnection();
    SqliteStatement query = db.prepare("SELECT value FROM progress WHERE key = ?1");
    query.bindText(1, key);
    return query.step() ? std::optional(query.columnInteger(0)) : std::nullopt;
  }

  TemporaryDirectory dir;
  std::vector<std::string> reports;
};

}  // namespace sg::testing
