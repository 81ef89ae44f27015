#pragma once
// How hard a contact hits: what bricks and bottles take off their health count.

#include "game/platform/physics.h"

namespace sg::ContactWear {

/// Health lost per metre per second of the striking body's speed.
inline constexpr float DamagePerSpeed = 10;

/// DamagePerSpeed × the speed of the other object's own rigid body (its own speed, not the
/// relative one); 0 when the other object has no rigid body.
float damage(const Collision& collision);

}  // namespace sg::ContactWear
