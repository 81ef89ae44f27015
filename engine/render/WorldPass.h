#pragma once

#include <optional>
#include <vector>

#include "engine/render/BackdropCache.h"
#include "engine/render/Painter.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/StripGeometry.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldDrawList.h"

namespace sg {

/// Draws the camera's background and the world's renderers back to front through the main camera,
/// and lays trail points. The backdrop (the Background layer's sprites in front of everything
/// else) goes through a BackdropCache. Part of the Renderer; keeps its buffers between frames so a
/// frame allocates nothing new.
class WorldPass {
 public:
  /// `painter` and `textures` belong to the Renderer and outlive this pass.
  WorldPass(Painter& painter, TextureCache& textures)
      : painter_(painter), textures_(textures), backdropCache_(painter) {}

  /// Fills the surface with `background`, then draws every active world renderer of `world` as
  /// `mapping` sees it, at game time `now`.
  void draw(const World& world, const ScreenMapping& mapping, Color background, float now);

 private:
  /// The copy that draws `sprite` this frame; nothing when it has no texture or shows nothing.
  std::optional<TextureCopy> placed(SpriteRenderer& sprite);
  void drawOne(SpriteRenderer& sprite);
  void drawOne(MeshRenderer& mesh);
  void drawOne(LineRenderer& line);
  void drawOne(TrailRenderer& trail);
  void drawOne(ParticleRenderer& particles);

  Painter& painter_;
  TextureCache& textures_;
  WorldDrawList list_;
  BackdropCache backdropCache_;
  std::vector<TextureCopy> backdrop_;
  StripGeometry strip_;
  std::vector<StripGeometry::StripPoint> points_;
  std::vector<SDL_Vertex> meshVertices_;
  std::vector<SDL_Vertex> clipScratch_;
  std::vector<int> meshIndices_;
  ScreenMapping mapping_;
  float now_ = 0;
};

}  // namespace sg
