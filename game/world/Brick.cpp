#include "game/world/Brick.h"

#include "game/world/ContactWear.h"

namespace sg {

void Brick::onCollisionEnter(const Collision& collision) { Health -= ContactWear::damage(collision); }

}  // namespace sg
