#pragma once

#include "engine/render/CanvasLayout.h"
#include "engine/render/Painter.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"

namespace sg {

/// Draws the UI canvases: each element's Image, then its Text, parents before children.
/// Part of the Renderer, whose painter and caches it borrows.
class CanvasPass {
 public:
  /// Borrows the Renderer's painter and caches, which outlive this pass.
  CanvasPass(Painter& painter, TextureCache& textures, TextCache& texts)
      : painter_(painter), textures_(textures), texts_(texts) {}

  /// Lays out and draws every active canvas of `world` on a `width`×`height` pixel surface.
  void draw(const World& world, int width, int height);

 private:
  void drawImage(const Image& image, const UiElement& element);
  void drawText(const Text& text, const UiElement& element);

  Painter& painter_;
  TextureCache& textures_;
  TextCache& texts_;
  CanvasLayout layout_;
  int height_ = 0;
};

}  // namespace sg
