#pragma once
// The Box2D shape of a polygon that passes geometry::isBox2DSafe, made without b2PolygonShape::Set.
//
// Set welds close points and wraps a hull before it copies the points; a safe polygon has no close
// points and is its own hull, so Set keeps its points as they are, starting from the rightmost (the
// lowest of those). Making the shape directly spares that search, about two thirds of Set's work
// (every box and every fragment of a break is such a polygon).

#include <box2d/box2d.h>

#include <span>

#include "engine/geometry/Polygon.h"

namespace sg {

/// Gives `shape` the points, normals and centroid that `shape.Set` would give it for `polygon`,
/// bit for bit: the same float operations in the same order. `polygon` must pass isBox2DSafe.
void setSafePolygon(b2PolygonShape& shape, std::span<const geometry::Point> polygon);

}  // namespace sg
