// The one list that registers every game component with the engine.

#include "game/ads/AdsComponents.h"
#include "game/camera/CameraComponents.h"
#include "game/level/LevelPlayComponents.h"
#include "game/menus/MenuComponents.h"
#include "game/platform/scene.h"
#include "game/store/StoreComponents.h"
#include "game/world/WorldComponents.h"

namespace sg {

void registerGameComponents(ComponentRegistry& registry) {
  registerLevelPlayComponents(registry);
  registerMenuComponents(registry);
  registerWorldComponents(registry);
  registerCameraComponents(registry);
  registerStoreComponents(registry);
  registerAdsComponents(registry);
}

}  // namespace sg
