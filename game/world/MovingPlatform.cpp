#include "game/world/MovingPlatform.h"

#include <algorithm>

#include "game/platform/time.h"

namespace sg {

void MovingPlatform::start() {
  posA = childTransform->localPosition();
  posB = transformB->localPosition();
  nexpos = posB;
}

void MovingPlatform::update() { Move(); }

void MovingPlatform::Move() {
  Vec3 here = childTransform->localPosition();
  Vec3 ahead = nexpos - here;
  float remaining = ahead.magnitude();
  // A negative speed would carry the child away from both ends for good; it stands still instead.
  float step = std::max(speed, 0.0f) * Time::deltaTime();
  Vec3 next = remaining <= step ? nexpos : here + ahead * (step / remaining);
  childTransform->setLocalPosition(next);
  if ((nexpos - next).magnitude() <= ArrivalDistance) changeDestination();
}

void MovingPlatform::changeDestination() {
  nexpos = (nexpos - posA).sqrMagnitude() >= SamePointSqrDistance ? posA : posB;
}

}  // namespace sg
