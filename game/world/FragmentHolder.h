#pragma once
// Marks the empty object that carries a break's fragments for their last half second. The push
// that follows the break runs as its routine, so that it outlives the broken object (see
// Explodable.cpp).

#include "game/platform/scene.h"

namespace sg {

class FragmentHolder : public Component {};

}  // namespace sg
