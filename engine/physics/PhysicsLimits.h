#pragma once
// How far from the origin physics may reach. Box2D works in 32-bit floats and squares lengths (areas,
// inertia, distances), so a coordinate near 1.8e19 m overflows to infinity and its assertions abort
// the process. Levels are tens of metres across; 100 km leaves float precision (about 8 mm there)
// still finer than a brick, and every product Box2D forms far from overflow.

#include <string>

#include "engine/physics/NumberText.h"

namespace sg {

/// The largest distance from the origin, in metres, of a body, a collider point or a circle's reach;
/// also the largest scale an object may have. Checked at scene load and when a shape is made.
inline constexpr float kLargestCoordinate = 1.0e5f;

/// The loader's message for a value beyond the bound: "1e+20 is out of range (-100000 to 100000)".
inline std::string outOfReach(float value) {
  return numberText(value) + " is out of range (-" + numberText(kLargestCoordinate) + " to " +
         numberText(kLargestCoordinate) + ")";
}

}  // namespace sg
