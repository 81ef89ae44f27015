#pragma once
// The saved-progress record: 32-bit integers under text keys, kept between runs.
// Reads are in-memory lookups; the engine persists changes at the end of the frame.

#include <cstdint>
#include <string_view>

namespace sg::Prefs {
/// True when the key was ever written.
bool hasKey(std::string_view key);
/// The stored value, or 0 when the key is missing.
std::int32_t getInt(std::string_view key);
/// Stores the value; later reads see it at once.
void setInt(std::string_view key, std::int32_t value);
}  // namespace sg::Prefs
