/*
 * Extends a place by one step, a member key or a list index, leaving the original place unchanged.
 */
#include "engine/scene/JsonPlace.h"

namespace sg {

// Each character is escaped once, so the "~" of an added "~1" is not escaped again: key "a/b" adds
// "/a~1b".
JsonPlace JsonPlace::child(std::string_view key) const {
  std::string escaped;
  for (char c : key) {
    if (c == '~') {
      escaped += "~0";
    } else if (c == '/') {
      escaped += "~1";
    } else {
      escaped += c;
    }
  }
  return {file, pointer + "/" + escaped};
}

JsonPlace JsonPlace::child(std::size_t index) const { return {file, pointer + "/" + std::to_string(index)}; }

}  // namespace sg
