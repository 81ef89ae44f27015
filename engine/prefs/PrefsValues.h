#pragma once

#include "engine/prefs/TransparentStringHash.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace sg {

/// One value of the record and whether it changed since it was last saved.
struct PrefsEntry {
  std::int32_t value = 0;
  bool unsaved = false;
};

/// The in-memory record: key text to entry, looked up by std::string_view without allocating.
using PrefsValues = std::unordered_map<std::string, PrefsEntry, TransparentStringHash, std::equal_to<>>;

}  // namespace sg
