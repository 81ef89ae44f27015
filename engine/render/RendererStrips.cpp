#include "engine/render/RendererStrips.h"

#include "engine/render/SdlHandles.h"
#include "engine/render/TrailPath.h"

namespace sg::RendererStrips {

void ofLine(const LineRenderer& line, const ScreenMapping& mapping, std::vector<StripGeometry::StripPoint>& out) {
  out.clear();
  float halfWidth = line.width * 0.5f * mapping.pixelsPerMetre();
  SDL_Color color = toSdlColor(line.color);
  for (const Vec3& p : line.positions) out.push_back({mapping.toDrawing(p.xy()), halfWidth, color});
}

void ofTrail(const TrailRenderer& trail, const ScreenMapping& mapping, float now,
             std::vector<StripGeometry::StripPoint>& out) {
  out.clear();
  float halfWidth = trail.width * 0.5f * mapping.pixelsPerMetre();
  for (const auto& point : trail.points) {
    float strength = TrailPath::strength(trail, point.born, now);
    out.push_back({mapping.toDrawing(point.position), halfWidth * strength, toSdlColor(trail.color, strength)});
  }
}

}  // namespace sg::RendererStrips
