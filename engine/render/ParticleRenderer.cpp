// Particle pools: emission with the renderer's own scatter, and each particle's pose by its age.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/platform/drawing.h"
#include "game/platform/time.h"

namespace sg {

float ParticleRenderer::scatter() {
  // xorshift32: cheap, and its own, so that effects never move the engine's seeded numbers.
  scatterState_ ^= scatterState_ << 13;
  scatterState_ ^= scatterState_ >> 17;
  scatterState_ ^= scatterState_ << 5;
  return static_cast<float>(scatterState_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleRenderer::emit(Vec2 position, int count, float scale) {
  std::size_t slots = static_cast<std::size_t>(std::max(1, capacity));
  if (particles_.size() != slots) {
    particles_.assign(slots, {});
    next_ = 0;
  }
  float now = Time::time();
  float turn = scatter() * 360;
  for (int i = 0; i < count; ++i) {
    // Evenly round the circle from a random start, each a little off its share.
    float degrees = turn + (static_cast<float>(i) + 0.6f * scatter()) * 360.0f / static_cast<float>(count);
    float radians = degrees * std::numbers::pi_v<float> / 180;
    float pace = speed * (0.5f + 0.5f * scatter());
    Particle& particle = particles_[next_];
    next_ = (next_ + 1) % slots;
    particle.origin = position;
    particle.velocity = Vec2{std::cos(radians), std::sin(radians)} * pace;
    particle.born = now;
    particle.scale = scale * (1 + scaleSpread * (2 * scatter() - 1));
    particle.rotation = scatter() * 360;
    particle.spin = spin * (2 * scatter() - 1);
    particle.live = true;
  }
}

void ParticleRenderer::clear() {
  for (Particle& particle : particles_) particle.live = false;
}

int ParticleRenderer::liveCount() const {
  float now = Time::time();
  return static_cast<int>(std::count_if(particles_.begin(), particles_.end(),
                                        [&](const Particle& p) { return poseAt(p, now).has_value(); }));
}

std::optional<ParticleRenderer::Pose> ParticleRenderer::poseAt(const Particle& particle, float now) const {
  if (!particle.live) return std::nullopt;
  float age = std::max(0.0f, now - particle.born);
  if (lifetime > 0 && age >= lifetime) return std::nullopt;
  float life = lifetime > 0 ? age / lifetime : 0;
  // Seconds' worth of the emission speed covered so far: drag slows the spread exponentially.
  float travel = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  Pose pose;
  pose.position = particle.origin + particle.velocity * travel + acceleration * (0.5f * age * age);
  pose.scale = particle.scale * (startScale + (endScale - startScale) * life);
  pose.rotation = particle.rotation + particle.spin * age;
  pose.alpha = fadeFrom < 1 && life > fadeFrom ? 1 - (life - fadeFrom) / (1 - fadeFrom) : 1;
  return pose;
}

}  // namespace sg
