#pragma once
// The game objects behind Box2D's bodies and fixtures, as the physics adapter links them.

#include <box2d/box2d.h>

#include "engine/physics/BodyLink.h"
#include "engine/physics/FixtureLink.h"

namespace sg {

/// The object whose collider made `fixture` (the carrier's object for a collider on a child).
inline GameObject& objectOf(b2Fixture& fixture) {
  return reinterpret_cast<FixtureLink*>(fixture.GetUserData().pointer)->involvedObject();
}

}  // namespace sg
