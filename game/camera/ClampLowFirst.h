#pragma once

namespace sg {

/// lo below lo, else hi above hi, else x. The lower bound is tested first, so with lo > hi every x
/// at or above lo becomes hi (unlike std::clamp, which leaves that undefined).
constexpr float clampLowFirst(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }

}  // namespace sg
