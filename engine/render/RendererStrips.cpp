/*
 * Turns line and trail components into strip points in drawing pixels, each with a half width and
 * a colour. Both functions clear the caller's vector first, so it can be reused between calls.
 */
#include "engine/render/RendererStrips.h"

#include "engine/render/SdlHandles.h"
#include "engine/render/TrailPath.h"

namespace sg::RendererStrips {

void ofLine(const LineRenderer& line, const ScreenMapping& mapping, std::vector<StripGeometry::StripPoint>& out) {
  out.clear();
  float halfWidth = line.width * 0.5f * mapping.pixelsPerMetre();
  SDL_Color color = toSdlColor(line.color);
  const std::vector<Vec3>& points = line.positions;
  if (points.empty()) return;
  // Walk the start gap along the line; the drawn part begins where it runs out.
  float gap = line.startGap;
  // For x positions 0, 2 and 6 with a gap of 3, the first segment uses up 2, and the remaining 1
  // puts the start at 3. Here next still points at 6, so the strip runs from 3 to 6.
  std::size_t next = 1;
  Vec2 start = points[0].xy();
  for (; gap > 0 && next < points.size(); ++next) {
    Vec2 along = points[next].xy() - start;
    float length = along.magnitude();
    // Being strict, this also skips repeated points: their length of 0 never exceeds a positive
    // gap, so there is no division by zero.
    if (length > gap) {
      start = start + along * (gap / length);
      gap = 0;
      break;
    }
    gap -= length;
    start = points[next].xy();
  }
  if (gap > 0) return;  // the gap is longer than the line
  out.push_back({mapping.toDrawing(start), halfWidth, color});
  for (; next < points.size(); ++next) out.push_back({mapping.toDrawing(points[next].xy()), halfWidth, color});
}

void ofTrail(const TrailRenderer& trail, const ScreenMapping& mapping, float now,
             std::vector<StripGeometry::StripPoint>& out) {
  out.clear();
  float halfWidth = trail.width * 0.5f * mapping.pixelsPerMetre();
  for (const auto& point : trail.points) {
    // One strength scales both the width and the alpha.
    float strength = TrailPath::strength(trail, point.born, now);
    out.push_back({mapping.toDrawing(point.position), halfWidth * strength, toSdlColor(trail.color, strength)});
  }
}

}  // namespace sg::RendererStrips
