// The one place that wires every room into an engine.

#include "engine/setup/GameEngine.h"

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/SceneComponents.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/services/AdCatalogue.h"
#include "engine/services/FragmentSpriteSize.h"
#include "engine/services/HouseAdCard.h"

namespace sg {

void registerAllComponents(ComponentRegistry& registry) {
  registerPhysicsComponents(registry);
  registerRenderComponents(registry);
  registerAudioComponents(registry);
  registerSceneComponents(registry);
  registerHouseAdCard(registry);
  registerGameComponents(registry);
}

std::unique_ptr<Engine> makeGameEngine(const GameEngineOptions& options) {
  // The registry is filled before the scene library is handed the same registry, so the library
  // never receives it without the engine's and the game's component types.
  auto engine = std::make_unique<Engine>(options.seed);
  registerAllComponents(engine->registry());
  engine->setScenes(std::make_unique<SceneLibrary>(options.contentDir, engine->registry()));
  engine->setPhysics(std::make_unique<PhysicsWorld>());
  engine->setAudio(AudioSystem::create(options.soundDevice, options.contentDir));
  // The content directory is set on the class itself, not on this engine, and before the hook
  // below is installed. The hook captures nothing, so its prepare call depends on this setting.
  FragmentSpriteSize::useContentDirectory(options.contentDir);
  engine->setScenePreparation([](const SceneAssets& assets) { FragmentSpriteSize::prepare(assets.sprites); });
  // Calling an empty std::function throws std::bad_function_call, so a caller that sets no report
  // gets a lambda that drops the message.
  auto report = options.report ? options.report : [](const std::string&) {};
  if (options.recordInMemory) {
    engine->setPrefs(PrefsStore::inMemory(report));
  } else {
    auto saveDir = options.saveDir.empty() ? PrefsStore::defaultDirectory() : options.saveDir;
    engine->setPrefs(PrefsStore::open(saveDir, report));
  }
  // With Off the catalogue is not read either, and no overlay is set here.
  if (options.ads != AdsMode::Off)
    engine->setOverlay(
        std::make_unique<AdsService>(AdCatalogue::read(options.contentDir), options.ads, options.openLink));
  return engine;
}

}  // namespace sg
