/*
 * Empties the two per-frame queues and turns each entry into painter calls. Layer commands bring
 * their own matrix, read as a flat map to drawing pixels with y down; rectangles and sprites share
 * one textured path, while text goes through the text cache. Gizmo lines are world points, so they
 * go through the camera mapping instead.
 */
#include "engine/render/ImmediatePass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GizmoLines.h"
#include "engine/render/ImmediateLayer.h"

namespace sg {

namespace {
constexpr const char* kFont = "fonts/DejaVuSans-Bold";  // the Text component's default font

// Reads the column-major matrix: elements 0 and 1 are the x axis, 4 and 5 the y axis, 12 and 13
// the translation. Everything about z is dropped.
Affine2D toAffine(const Matrix4& matrix) {
  const auto& m = matrix.m;
  return {{m[0], m[1]}, {m[4], m[5]}, {m[12], m[13]}};
}
}  // namespace

void ImmediatePass::drawLayer() {
  for (const ImmediateCommand& command : ImmediateLayer::take()) {
    Affine2D toDrawing = toAffine(command.matrix);
    Vec2 min{command.rect.x, command.rect.y};
    Vec2 max = min + Vec2{command.rect.width, command.rect.height};
    if (command.kind == ImmediateCommand::Kind::Text) {
      drawText(command, toDrawing);
      continue;
    }
    // A plain rectangle is the white texture stretched over it, so the tint alone gives its
    // colour.
    const SpriteTexture* texture =
        command.kind == ImmediateCommand::Kind::Rect ? &textures_.white() : textures_.sprite(command.content);
    if (!texture) continue;
    auto [from, to] = texture->placedArea(min, max, true);
    painter_.texture(texture->texture, Placement::ofDrawingRect(toDrawing, from, to), command.color, 1,
                     texture->opaque);
  }
}

void ImmediatePass::drawText(const ImmediateCommand& command, const Affine2D& toDrawing) {
  // Rendered at the size it is shown, so the matrix's scale does not blur it.
  float scale = std::max(toDrawing.yAxis.magnitude(), 1e-3f);
  // Font size 20 under a scale of 1.5 is rendered at 30 pixels; the lower bound of 1 keeps a tiny
  // scale from asking for size 0.
  TextStyle style{kFont, std::max(1, static_cast<int>(std::lround(command.fontSize * scale))), false, 0,
                  command.alignment};
  const TextTexture* rendered = texts_.text(command.content, style);
  if (!rendered) return;
  const ImmediateRect& r = command.rect;
  // Back to the command's own units, because the placement applies the matrix's scale again: 90
  // rendered pixels at scale 1.5 take 60 units.
  Vec2 size{rendered->width / scale, rendered->height / scale};
  Vec2 min{alignedStart(command.alignment, r.x, r.x + r.width, size.x), r.y + (r.height - size.y) / 2};
  painter_.texture(rendered->fill, Placement::ofDrawingRect(toDrawing, min, min + size), command.color);
}

void ImmediatePass::drawGizmos(const ScreenMapping& mapping) {
  for (const GizmoLine& line : GizmoLines::take())
    painter_.line(mapping.toDrawing(line.from.xy()), mapping.toDrawing(line.to.xy()), line.color);
}

}  // namespace sg
