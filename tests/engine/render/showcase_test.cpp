// The showcase scene loads whole, uses every kind of renderer and draws without a complaint.

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/setup/GameEngine.h"
#include "game/platform/log.h"

namespace sg {
namespace {

// Loads the showcase scene into a real game engine, draws a second of it offscreen and treats a
// new log line as a failure. Afterwards it counts components across the world's objects to prove
// that the scene still exercises the renderer kinds it is meant to show.
template <class T>
int countOf(const World& world) {
  int count = 0;
  for (GameObject* object : world.objects()) count += static_cast<int>(object->getComponents<T>().size());
  return count;
}

TEST(Showcase, DrawsEveryKindOfRendererWithoutAComplaint) {
  GameEngineOptions options;
  // The process id keeps test processes running at the same time out of each other's save folder.
  options.saveDir = std::filesystem::temp_directory_path() / ("slingshot-showcase-" + std::to_string(::getpid()));
  auto engine = makeGameEngine(options);
  engine->loadSceneNow("showcase");
  OffscreenTarget target(1280, 720);
  engine->setRender(std::make_unique<Renderer>(target.renderer()));
  // Taken after loading, so just the lines logged while frames run count as complaints.
  std::size_t before = Log::lines().size();
  for (int frame = 0; frame < 60; ++frame) engine->runFrame(1.0f / 60);
  EXPECT_EQ(Log::lines().size(), before) << Log::lines().back();

  const World& world = engine->world();
  std::set<std::string> layers;
  for (GameObject* object : world.objects())
    for (const auto& sprite : object->getComponents<SpriteRenderer>()) layers.insert(sprite->sortingLayerName);
  EXPECT_EQ(layers, (std::set<std::string>{"Background", "Default", "Foreground"}));
  EXPECT_GE(countOf<LineRenderer>(world), 2);
  EXPECT_GE(countOf<MeshRenderer>(world), 1);
  EXPECT_GE(countOf<Button>(world), 2);
  EXPECT_GE(countOf<Text>(world), 2);
  EXPECT_GE(countOf<Animation>(world), 1);
  auto trail = engine->world().findActive("BouncingBall")->getComponent<TrailRenderer>();
  ASSERT_TRUE(trail);
  EXPECT_GT(trail->points.size(), 5u) << "the ball moves and leaves a trail";

  // The renderer draws through the target, so it is dropped while the target still exists. The
  // engine goes before its save folder is removed.
  engine->setRender(nullptr);
  engine.reset();
  std::filesystem::remove_all(options.saveDir);
}

}  // namespace
}  // namespace sg
