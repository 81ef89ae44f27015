/*
 * Turns reported contacts and breaks into particle puffs, and does nothing while no cloud is
 * alive. An impact must pass a speed threshold and a same-frame distance check; a break skips
 * both. Both note their place in one per-frame list, so a break silences later impacts beside it.
 */
#include "game/world/DustCloud.h"

#include <algorithm>
#include <cmath>

#include "game/platform/drawing.h"
#include "game/platform/time.h"

namespace sg {

Ref<DustCloud> DustCloud::instance;

void DustCloud::awake() {
  if (!instance) instance = self<DustCloud>();
}

void DustCloud::impact(const Collision& contact) {
  DustCloud* cloud = instance.tryGet();
  if (!cloud) return;
  float speed = contact.relativeVelocity.magnitude();
  if (speed < cloud->hardImpactSpeed) return;
  // With the default fields, 8 m/s gives hardness 0.5: 4.5 particles, rounded to 5, at size 0.85.
  float hardness =
      std::clamp((speed - cloud->hardImpactSpeed) / (cloud->fullImpactSpeed - cloud->hardImpactSpeed), 0.0f, 1.0f);
  float count = static_cast<float>(cloud->impactParticles) * (0.5f + 0.5f * hardness);
  if (cloud->raisedNear(contact.point)) return;
  cloud->getComponent<ParticleRenderer>()->emit(contact.point, static_cast<int>(std::lround(count)),
                                                0.7f + 0.3f * hardness);
}

void DustCloud::burst(Vec2 position) {
  DustCloud* cloud = instance.tryGet();
  if (!cloud) return;
  cloud->raisedNear(position);
  cloud->getComponent<ParticleRenderer>()->emit(position, cloud->breakParticles, cloud->breakScale);
}

bool DustCloud::raisedNear(Vec2 at) {
  if (Time::frameCount() != frame_) {
    frame_ = Time::frameCount();
    puffsThisFrame_.clear();
  }
  bool raised = std::any_of(puffsThisFrame_.begin(), puffsThisFrame_.end(),
                            [&](Vec2 earlier) { return (earlier - at).magnitude() < SamePuffDistance; });
  // Noted even when the caller then raises nothing, so a chain of close contacts stays one puff.
  puffsThisFrame_.push_back(at);
  return raised;
}

}  // namespace sg
