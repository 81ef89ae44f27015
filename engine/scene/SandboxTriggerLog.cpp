/*
 * Counts each trigger entry and logs it, even when the other object is gone.
 */
#include "engine/scene/SandboxTriggerLog.h"

#include "game/platform/log.h"

namespace sg {

void SandboxTriggerLog::onTriggerEnter(const TriggerContact& contact) {
  ++entries;
  Log::write("entered " + (contact.other ? contact.other->name() : std::string("(removed)")));
}

}  // namespace sg
