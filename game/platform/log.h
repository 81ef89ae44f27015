#pragma once
// The debug log: plain text lines on standard output and in a buffer that tests read.

#include <string>
#include <string_view>
#include <vector>

namespace sg::Log {
/// Writes one line ("Cleared" + std::to_string(5) style texts, no levels).
void write(std::string_view line);
/// Every line written since the engine started (tests and dumps read it).
const std::vector<std::string>& lines();
}  // namespace sg::Log
