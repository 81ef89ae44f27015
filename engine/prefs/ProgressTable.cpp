// The record is one table, progress(key TEXT PRIMARY KEY, value INTEGER), STRICT so SQLite itself
// refuses anything but text keys and integer values.
//
// Durability: WAL journal with synchronous=NORMAL. A commit appends its pages to the -wal file with
// write(); once COMMIT has returned they sit in the kernel's page cache, so a process that is killed
// (kill -9, a crash) loses nothing: the next open replays the WAL. NORMAL skips the fsync on each
// commit that FULL would add; flush runs on the game thread at the end of a frame, and a sync there
// can stall that frame on slow storage. The price is that a power cut may drop the last few
// flushes; it never corrupts the file, because WAL frames carry checksums and are only replayed
// when whole.

#include "engine/prefs/ProgressTable.h"

#include "engine/prefs/UnreadableRecord.h"

#include <sqlite3.h>

#include <limits>
#include <string>
#include <string_view>

namespace sg {
namespace {

constexpr std::string_view kExpectedColumns = "key:TEXT:1,value:INTEGER:0";

std::string firstText(SqliteConnection& db, const char* sql) {
  SqliteStatement query = db.prepare(sql);
  return query.step() ? std::string(query.columnText(0)) : std::string();
}

void checkIntegrity(SqliteConnection& db) {
  const std::string verdict = firstText(db, "PRAGMA quick_check(1)");
  if (verdict != "ok") {
    throw UnreadableRecord("integrity check failed: " + verdict);
  }
}

std::string progressColumns(SqliteConnection& db) {
  return firstText(db,
                   "SELECT group_concat(name || ':' || type || ':' || pk, ',') "
                   "FROM (SELECT * FROM pragma_table_info('progress') ORDER BY cid)");
}

bool schemaIsEmpty(SqliteConnection& db) { return firstText(db, "SELECT count(*) FROM sqlite_schema") == "0"; }

bool isInt32(std::int64_t value) {
  return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

PrefsValues readRows(SqliteConnection& db) {
  PrefsValues values;
  SqliteStatement rows = db.prepare("SELECT key, value FROM progress");
  while (rows.step()) {
    if (rows.columnType(0) != SQLITE_TEXT) {
      throw UnreadableRecord("a key of the progress table is not text");
    }
    std::string key(rows.columnText(0));
    if (rows.columnType(1) != SQLITE_INTEGER || !isInt32(rows.columnInteger(1))) {
      throw UnreadableRecord("key \"" + key + "\" does not hold a 32-bit integer");
    }
    values.emplace(std::move(key), PrefsEntry{static_cast<std::int32_t>(rows.columnInteger(1)), false});
  }
  return values;
}

}  // namespace

PrefsValues loadProgressTable(SqliteConnection& db) {
  checkIntegrity(db);
  if (progressColumns(db) == kExpectedColumns) {
    return readRows(db);
  }
  if (schemaIsEmpty(db)) {
    return {};
  }
  throw UnreadableRecord("it is a database without a progress table of keys and values");
}

SqliteStatement openProgressTableForWriting(SqliteConnection& db) {
  db.execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
  db.execute(
      "CREATE TABLE IF NOT EXISTS progress(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
      "STRICT, WITHOUT ROWID");
  return db.prepare(
      "INSERT INTO progress(key, value) VALUES(?1, ?2) "
      "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
}

}  // namespace sg
