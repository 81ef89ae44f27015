#pragma once

#include "engine/render/ImmediateLayer.h"
#include "engine/render/Painter.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"

namespace sg {

/// Draws what was asked for this frame over everything else: the immediate-mode layer through
/// each command's GUI matrix, then the gizmo lines through the camera. Part of the Renderer.
class ImmediatePass {
 public:
  /// Borrows the Renderer's painter and caches, which outlive this pass.
  ImmediatePass(Painter& painter, TextureCache& textures, TextCache& texts)
      : painter_(painter), textures_(textures), texts_(texts) {}

  /// Draws this frame's immediate-mode commands (their queue is emptied).
  void drawLayer();
  /// Draws this frame's gizmo lines as `mapping` sees them (their queue is emptied).
  void drawGizmos(const ScreenMapping& mapping);

 private:
  void drawText(const ImmediateCommand& command, const Affine2D& toDrawing);

  Painter& painter_;
  TextureCache& textures_;
  TextCache& texts_;
};

}  // namespace sg
