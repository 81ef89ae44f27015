#pragma once

#include "game/platform/drawing.h"

namespace sg {

/// The points of a TrailRenderer: laid once a frame by the renderer at the object's position,
/// dropped once older than the trail's `time` (game seconds).
namespace TrailPath {
/// Points closer than this to the last one are not laid (metres).
constexpr float kMinimumSpacing = 0.01f;

/// Drops points older than `trail.time` at game time `now`, then lays `position` unless it is
/// within kMinimumSpacing of the newest point.
void advance(TrailRenderer& trail, Vec2 position, float now);
/// How much of the trail's width and alpha a point born at `born` keeps at `now`: 1 new, 0 expired.
float strength(const TrailRenderer& trail, float born, float now);
}  // namespace TrailPath

}  // namespace sg
