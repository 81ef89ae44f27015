#pragma once

#include <string_view>

#include "engine/core/World.h"

namespace sg {

/// The object at `path` from the top level of `world` ("Canvas/WinPanel/NextButton": names joined
/// by '/', the first match at each level, active or not), or nullptr. Used by scripted button presses.
GameObject* findObjectByPath(const World& world, std::string_view path);

}  // namespace sg
