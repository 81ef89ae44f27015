/*
 * Registers three sandbox component types by name, tying field names to member pointers so that
 * generic code can reach the members without knowing the class.
 */
#include "engine/scene/SceneComponents.h"

#include "engine/scene/SandboxSpawner.h"
#include "engine/scene/SandboxTimer.h"
#include "engine/scene/SandboxTriggerLog.h"

namespace sg {

void registerSceneComponents(ComponentRegistry& registry) {
  registry.add<SandboxSpawner>("SandboxSpawner")
      .field("interval", &SandboxSpawner::interval)
      .field("count", &SandboxSpawner::count)
      .field("resource", &SandboxSpawner::resource)
      .field("radius", &SandboxSpawner::radius)
      .runtime("spawned", &SandboxSpawner::spawned);
  registry.add<SandboxTimer>("SandboxTimer")
      .field("delay", &SandboxTimer::delay)
      .field("message", &SandboxTimer::message)
      .runtime("fired", &SandboxTimer::fired);
  // Has no .field entry, only a runtime one, which the state dump prints as well.
  registry.add<SandboxTriggerLog>("SandboxTriggerLog").runtime("entries", &SandboxTriggerLog::entries);
}

}  // namespace sg
