/*
 * Runs one frame through the world, canvas and immediate passes, which are built on the same
 * painter and texture and text caches, and presents the result last. Sizes come from the SDL
 * output at each call, so a resized window takes effect on the next frame.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/MainCamera.h"

namespace sg {

namespace {
constexpr Color kNoCameraBackground{0, 0, 0, 1};
}

Renderer::Renderer(SDL_Renderer* target, const AssetFiles& files, std::unique_ptr<RasterBatch> early)
    : painter_(target),
      textures_(target, files),
      texts_(target, files),
      world_(painter_, textures_),
      canvas_(painter_, textures_, texts_),
      immediate_(painter_, textures_, texts_) {
  textures_.expect(std::move(early));
}

void Renderer::prepare(const SceneAssets& assets) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(painter_.target(), &width, &height);
  textures_.prepare(assets.sprites, {width, height});
}

void Renderer::draw(World& world) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(painter_.target(), &width, &height);
  // This comes before the passes, because a larger surface replaces the textures of reduced
  // pictures.
  textures_.fitScreen({width, height});
  Engine* engine = Engine::hasCurrent() ? &Engine::current() : nullptr;
  if (engine) engine->setScreenSize(width, height);
  float now = engine ? static_cast<float>(engine->clock().time) : 0;

  const Camera* camera = findMainCamera(world);
  // With no camera, a half-height of 5 metres round the origin still places the gizmos: 72 pixels
  // per metre on a 720 pixel high surface.
  ScreenMapping mapping = camera ? ScreenMapping::of(*camera, width, height) : ScreenMapping{{}, 5, width, height};
  if (camera) {
    world_.draw(world, mapping, camera->background, now);
  } else {
    painter_.clear(kNoCameraBackground);
  }
  canvas_.draw(world, width, height);
  GUI::setMatrix(Matrix4{});
  world.runOnGUI();
  immediate_.drawLayer();
  immediate_.drawGizmos(mapping);
  texts_.endFrame();
  SDL_RenderPresent(painter_.target());
}

}  // namespace sg
