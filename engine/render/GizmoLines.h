#pragma once
// World-space outline lines that the level tools ask for with Gizmos::drawLine.
// They last one frame: the renderer takes this frame's lines after the
// immediate-mode layer.

#include <vector>

#include "game/platform/drawing.h"

namespace sg {

struct GizmoLine {
  Vec3 from, to;
  Color color;
};

namespace GizmoLines {
/// This frame's lines in call order; the renderer takes them once per frame.
std::vector<GizmoLine> take();
}  // namespace GizmoLines

}  // namespace sg
