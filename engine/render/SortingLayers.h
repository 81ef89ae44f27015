#pragma once

#include <string_view>

namespace sg {

/// The position of sorting layer `name` from the back (0); unknown names draw on "Default".
int sortingLayerIndex(std::string_view name);

}  // namespace sg
