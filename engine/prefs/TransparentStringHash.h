#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace sg {

/// Hash for string-keyed unordered containers that also accepts std::string_view and C strings,
/// so lookups need not build a std::string (use together with std::equal_to<>).
struct TransparentStringHash {
  using is_transparent = void;

  /// Hashes the characters only, so std::string and std::string_view of the same text agree.
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

}  // namespace sg
