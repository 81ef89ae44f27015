#pragma once
// Field comparison by bit pattern: a NaN a level file put in a field equals
// itself, so it is reported once when it appears instead of on every step.

#include <bit>
#include <cstdint>
#include <vector>

#include "game/platform/scene.h"

namespace sg {

/// True when the two values have the same bits (NaN equals NaN, 0 differs from -0).
inline bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
inline bool sameBits(Vec2 a, Vec2 b) { return sameBits(a.x, b.x) && sameBits(a.y, b.y); }
inline bool sameBits(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!sameBits(a[i], b[i])) return false;
  return true;
}

}  // namespace sg
