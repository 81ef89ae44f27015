#pragma once

#include "engine/geometry/Polygon.h"

namespace sg::geometry {

/// Part of a convex `subject` inside the counter-clockwise convex `clip` (Sutherland-Hodgman),
/// used by the cuts to trim cells to an outline part. The result is convex and counter-clockwise
/// when `subject` is, may hold repeated or collinear points, and is empty when they do not overlap.
/// A subject wholly inside comes back as it is, without a copy when it is passed as an rvalue.
Polygon clipToConvex(Polygon subject, const Polygon& clip);

}  // namespace sg::geometry
