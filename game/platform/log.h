#pragma once
// The debug log: plain text lines on standard output and in a buffer that tests read.

#include <string>
#include <string_view>
#include <vector>

namespace sg::Log {
/// Writes one line ("Cleared" + std::to_string(5) style texts, no levels).
void write(std::string_view line);
/// The lines written lately, oldest first: the last 10,000 or more (tests read it). The engine's own
/// messages, with their levels, are in engine/core/Log.h.
const std::vector<std::string>& lines();
}  // namespace sg::Log
