#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sg {

/// Where a value sits: the file as level authors name it ("content/scenes/3.json") and a JSON pointer.
struct JsonPlace {
  std::string file;
  std::string pointer;  ///< "" for the whole document, else "/objects/4/components/2"

  /// The place of member `key` of the value here (the key escaped as JSON pointers require).
  JsonPlace child(std::string_view key) const;
  /// The place of element `index` of the list here.
  JsonPlace child(std::size_t index) const;
};

}  // namespace sg
