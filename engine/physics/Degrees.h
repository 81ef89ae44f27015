#pragma once
// The engine keeps angles in degrees and Box2D in radians; these convert between them.

#include <numbers>

namespace sg {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

}  // namespace sg
