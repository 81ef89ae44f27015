#pragma once

#include "engine/prefs/PrefsValues.h"
#include "engine/prefs/SqliteConnection.h"
#include "engine/prefs/SqliteStatement.h"

namespace sg {

/// Called by PrefsStore on a freshly opened file: checks that it is a record this game wrote (or an
/// empty database) and returns every stored value. Only reads, so a rejected file stays as it was.
/// Throws UnreadableRecord for a file of the wrong shape, SqliteError when SQLite itself fails.
PrefsValues loadProgressTable(SqliteConnection& db);

/// Called by PrefsStore after loadProgressTable succeeded: sets the journal mode, creates the table
/// when missing and returns the upsert that flush runs per key (parameter 1 = key, 2 = value).
SqliteStatement openProgressTableForWriting(SqliteConnection& db);

}  // namespace sg
