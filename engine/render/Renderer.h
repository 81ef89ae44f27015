#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>

#include "engine/core/Backends.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/ImmediatePass.h"
#include "engine/render/Painter.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldPass.h"

namespace sg {

/// The engine's drawing on an SDL_Renderer (a window's or an offscreen one). One frame: the
/// world through the main camera by sorting layer and order, the UI canvases, the interface
/// moments (World::runOnGUI, with the GUI matrix reset first) and the immediate-mode layer they
/// filled, then gizmo lines; then the frame is presented. Each frame also tells the engine the
/// drawable size, which Screen:: reports.
class Renderer : public RenderBackend {
 public:
  /// Draws onto `target`, which the caller owns and keeps alive longer than this renderer;
  /// sprites and fonts are read through `files`. `early`, when given, holds the first scene's
  /// sprites, rasterised while the caller set up the target (TextureCache::expect).
  explicit Renderer(SDL_Renderer* target, const AssetFiles& files = AssetFiles(SLINGSHOT_CONTENT_DIR),
                    std::unique_ptr<RasterBatch> early = nullptr);

  /// Rasterises the scene's sprites on worker threads for the drawing surface's size.
  void prepare(const SceneAssets& assets) override;
  /// Draws one frame of `world` (Engine::runFrame, step 6).
  void draw(World& world) override;

 private:
  Painter painter_;
  TextureCache textures_;
  TextCache texts_;
  WorldPass world_;
  CanvasPass canvas_;
  ImmediatePass immediate_;
};

}  // namespace sg
