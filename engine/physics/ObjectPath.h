#pragma once
// The path of an object in the scene tree ("Level/Tower/plank3"), for error messages.

#include <string>

#include "game/platform/scene.h"

namespace sg {

/// Names from the top-level object down to `object`, joined by '/'.
std::string objectPath(const GameObject& object);

}  // namespace sg
