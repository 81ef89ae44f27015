#pragma once
// What the saved record must hold once a level has been won with three stars: its star count,
// and the keys that open what follows it.

#include <functional>
#include <string>
#include <string_view>

namespace sg {

struct WinRecord {
  using Read = std::function<int(std::string_view key)>;
  /// Empty when the record read by `read` holds a three-star win of `level`; otherwise what is wrong.
  static std::string problems(int level, const Read& read);
};

}  // namespace sg
