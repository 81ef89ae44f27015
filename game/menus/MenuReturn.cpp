#include "game/menus/MenuReturn.h"

#include <utility>

namespace sg::MenuReturn {

namespace {
std::optional<int>& hint() {
  static std::optional<int> level;
  return level;
}
}  // namespace

void leavingLevel(int level) { hint() = level; }

std::optional<int> takeLevel() { return std::exchange(hint(), std::nullopt); }

}  // namespace sg::MenuReturn
