#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace sg {

/// One line of the state dump (the app's --dump writes one per frame, adding the newline): the frame
/// number, every object in creation order with its placement, velocity (with a Rigidbody2D) and every
/// component's fields (runtime ones too), and `logLinesOfFrame`. Equal worlds give byte-equal text.
std::string dumpFrame(const World& world, long frame, const std::vector<std::string>& logLinesOfFrame);

}  // namespace sg
