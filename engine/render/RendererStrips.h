#pragma once

#include <vector>

#include "engine/render/ScreenMapping.h"
#include "engine/render/StripGeometry.h"

namespace sg {

/// The strips that line and trail renderers draw, as points in drawing pixels.
namespace RendererStrips {
/// `line`'s positions at its full width and colour, from its start gap on.
void ofLine(const LineRenderer& line, const ScreenMapping& mapping, std::vector<StripGeometry::StripPoint>& out);
/// `trail`'s points from the tail to the head, narrowing to nothing and fading out with age at game time `now`.
void ofTrail(const TrailRenderer& trail, const ScreenMapping& mapping, float now,
             std::vector<StripGeometry::StripPoint>& out);
}  // namespace RendererStrips

}  // namespace sg
