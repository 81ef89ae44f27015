#pragma once
// Paths of objects in the scene tree ("Canvas/WinPanel/NextButton"): names from the top level
// down, joined by '/', the first match at each level. Error messages, dumps and input scripts use them.

#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace sg {

/// Names from the top-level object down to `object`, joined by '/'.
std::string objectPath(const GameObject& object);

/// The object at `path` from the top level of `world` (active or not), or nullptr.
GameObject* findObjectByPath(const World& world, std::string_view path);

}  // namespace sg
