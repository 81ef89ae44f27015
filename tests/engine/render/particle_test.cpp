// The particle pool: how many live, how they move, grow and fade with game time, and that their
// scatter leaves the engine's seeded numbers alone.

#include <gtest/gtest.h>

#include "game/platform/time.h"
#include "tests/engine/render/RenderFixture.h"

namespace sg {
namespace {

// Emits particles into pools set up by the test and checks them in two ways: by running frames,
// which moves game time on and expires them, and by asking poseAt for a chosen moment without
// running a frame. A lifetime of 0 keeps particles until they are cleared or replaced.
class ParticleTest : public RenderFixture {
 protected:
  ParticleRenderer& pool(int capacity, float lifetime) {
    ParticleRenderer& p = add<ParticleRenderer>(object("effects"));
    p.capacity = capacity;
    p.lifetime = lifetime;
    return p;
  }
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses none: 0.6
  // s gives 36 frames.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.runFrame(1.0f / 60);
  }
};

TEST_F(ParticleTest, AFullPoolReplacesItsOldestParticles) {
  ParticleRenderer& p = pool(3, 0);
  for (float x : {1, 2, 3, 4, 5}) p.emit({x, 0});
  EXPECT_EQ(p.liveCount(), 3);
  std::vector<float> origins;
  for (const auto& particle : p.particles()) origins.push_back(particle.origin.x);
  // Sorted because a newcomer may take over any slot, so the pool's order need not be the order of
  // emission.
  std::sort(origins.begin(), origins.end());
  EXPECT_EQ(origins, (std::vector<float>{3, 4, 5}));
}

TEST_F(ParticleTest, ParticlesLiveTheirLifetimeInGameTimeOrUntilCleared) {
  ParticleRenderer& puffs = pool(8, 0.5f);
  ParticleRenderer& marks = pool(8, 0);
  puffs.emit({0, 0}, 4);
  marks.emit({0, 0}, 4);
  Time::setTimeScale(0);
  seconds(1);
  EXPECT_EQ(puffs.liveCount(), 4) << "a pause holds them";
  Time::setTimeScale(1);
  seconds(0.6f);
  EXPECT_EQ(puffs.liveCount(), 0);
  EXPECT_EQ(marks.liveCount(), 4);
  marks.clear();
  EXPECT_EQ(marks.liveCount(), 0);
}

TEST_F(ParticleTest, APoseFollowsSpeedDragAccelerationGrowthAndFade) {
  ParticleRenderer& p = pool(8, 2);
  p.speed = 2;
  p.drag = 1;
  p.acceleration = {0, 1};
  p.startScale = 0.5f;
  p.endScale = 1.5f;
  p.fadeFrom = 0.5f;
  p.emit({1, 1}, 4, 2);
  for (const auto& particle : p.particles()) {
    if (!particle.live) continue;
    float pace = particle.velocity.magnitude();
    // The scatter gives a particle between half and the full speed of 2.
    EXPECT_TRUE(pace >= 1 && pace <= 2) << pace;
    auto early = p.poseAt(particle, particle.born + 0.5f);
    auto late = p.poseAt(particle, particle.born + 1.5f);
    ASSERT_TRUE(early && late);
    // (1 - e^-t) of the emission speed's seconds, and half of a t² of the acceleration.
    Vec2 spread = particle.velocity * (1 - std::exp(-1.5f));
    EXPECT_NEAR(late->position.x, 1 + spread.x, 1e-4f);
    EXPECT_NEAR(late->position.y, 1 + spread.y + 0.5f * 1.5f * 1.5f, 1e-4f);
    // At 0.5 s of 2 s a quarter of the growth is done: 0.5 + 0.25 * (1.5 - 0.5) = 0.75, times the
    // emitted scale of 2.
    EXPECT_NEAR(early->scale, 2 * 0.75f, 1e-4f);
    EXPECT_NEAR(late->scale, 2 * 1.25f, 1e-4f);
    EXPECT_EQ(early->alpha, 1);
    // Fading starts at half the lifetime, so at 1.5 s, three quarters through, half of the fade
    // has passed.
    EXPECT_NEAR(late->alpha, 0.5f, 1e-4f);
    EXPECT_FALSE(p.poseAt(particle, particle.born + 2));
  }
}

TEST_F(ParticleTest, ScatterLeavesTheEngineGeneratorAlone) {
  // A copy of the generator's state; a single number drawn from the engine by emit would make the
  // final comparison fail.
  std::mt19937_64 untouched = engine.random();
  ParticleRenderer& p = pool(64, 1);
  p.speed = 3;
  p.spin = 90;
  p.scaleSpread = 0.3f;
  for (int i = 0; i < 10; ++i) p.emit({0, 0}, 6);
  EXPECT_EQ(engine.random(), untouched);
}

}  // namespace
}  // namespace sg
