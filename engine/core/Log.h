#pragma once
// The engine's side of the log: levels for its own messages and the filter of what is printed.
// The game writes through game/platform/log.h, whose lines are info lines.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sg::Log {

enum class Level { Error, Warning, Info, Debug };

/// Set by the app from --log-level, -q and -v: lines less urgent than `level` are not printed (they
/// are still kept for tests and dumps). Info until set.
void setLevel(Level level);
/// The level named "error", "warning", "info" or "debug", or nothing.
std::optional<Level> levelNamed(std::string_view name);

/// Writes one line at `level`: errors and warnings go to standard error, info and debug to standard
/// output.
void write(Level level, std::string_view line);
inline void error(std::string_view line) { write(Level::Error, line); }
inline void warning(std::string_view line) { write(Level::Warning, line); }
inline void info(std::string_view line) { write(Level::Info, line); }
inline void debug(std::string_view line) { write(Level::Debug, line); }

/// How many lines were written since the engine started (kept or not); a mark for since().
std::size_t count();
/// The lines written after `mark` (an earlier count()) that are still kept.
std::vector<std::string> since(std::size_t mark);

}  // namespace sg::Log
