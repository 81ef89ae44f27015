#pragma once
// Field comparison by bit pattern: a NaN a level file put in a field equals
// itself, so it is reported once when it appears instead of on every step.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "game/platform/scene.h"

namespace sg {

/// True when the two values have the same bits (NaN equals NaN, 0 differs from -0).
inline bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
inline bool sameBits(Vec2 a, Vec2 b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
// A Vec2 is its two floats and nothing else, so equal bytes are equal bits.
static_assert(sizeof(Vec2) == 2 * sizeof(float));
inline bool sameBits(std::span<const Vec2> a, std::span<const Vec2> b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec2)) == 0);
}
/// The same for a run of fields (floats, enums, bools) declared one after another, `bytes` long:
/// one comparison for the lot, which the compiler turns into a few wide ones.
inline bool sameBytes(const void* a, const void* b, std::size_t bytes) { return std::memcmp(a, b, bytes) == 0; }

/// Checks at compile time that `field` lies as far from `first` in `Outer` as from the start of
/// `Mirror`, so a run of Outer's fields starting at `first` can be copied and compared as a Mirror.
/// offsetof on a class with virtual functions is conditionally supported; GCC and Clang give the
/// layout the compiler uses.
#define SG_MIRRORS_FIELD(Outer, first, Mirror, field)                                                    \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") static_assert( \
      offsetof(Outer, field) - offsetof(Outer, first) == offsetof(Mirror, field));                       \
  _Pragma("GCC diagnostic pop")

}  // namespace sg
