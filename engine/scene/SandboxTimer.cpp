/*
 * Schedules one delayed call at start that sets fired and then logs the message.
 */
#include "engine/scene/SandboxTimer.h"

#include "game/platform/log.h"
#include "game/platform/time.h"

namespace sg {

void SandboxTimer::start() {
  invoke(*this, delay, [this] {
    fired = true;
    Log::write(message);
  });
}

}  // namespace sg
