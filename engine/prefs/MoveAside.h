#pragma once

#include <chrono>
#include <filesystem>

namespace sg {

/// Called by PrefsStore on a record it cannot read: renames `file` to
/// "<file>.broken-<UTC time of `now`, YYYYMMDDTHHMMSSZ>" (adding "-2", "-3", ... when that name is
/// taken) and moves its SQLite side files (-journal, -wal, -shm) along under the same new name, so
/// nothing is overwritten or deleted. Returns the new path; throws std::runtime_error naming both
/// paths when a rename fails.
std::filesystem::path moveAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now);

}  // namespace sg
