/*
 * Collects gizmo lines in one file-wide queue, which drawLine fills and take empties; lines left
 * from an earlier frame are dropped.
 */
#include "engine/render/GizmoLines.h"

#include "engine/render/FrameQueue.h"

namespace sg {

namespace {
FrameQueue<GizmoLine> lines;
}

namespace Gizmos {
void drawLine(Vec3 from, Vec3 to, Color color) { lines.push({from, to, color}); }
}  // namespace Gizmos

namespace GizmoLines {
std::vector<GizmoLine> take() { return lines.take(); }
}  // namespace GizmoLines

}  // namespace sg
