// The feel of a shot in a shipped level: the path stays as dots until the next throw, hard knocks
// and breaks raise dust, and none of it changes the physics.

#include <nlohmann/json.hpp>

#include "engine/scene/StateDump.h"
#include "game/slingshot/ShotPath.h"
#include "game/world/DustCloud.h"
#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

class ShotEffectsTest : public GameFixture {
 protected:
  /// Level 2 with its first ball pulled full back and a little down, then let go: it flies low into the
  /// first tower.
  void throwAtTheTower(bool withEffects = true) {
    load("2");
    if (!withEffects) {
      Scene::destroy(object("Dust"));
      Scene::destroy(object("Slingshot/PathDots"));
    }
    frames(1);
    bringFirstBird();
    frames(1);
    throwFromTheSlingshot();
  }
  void throwFromTheSlingshot() {
    Vec3 rest = slingshot().BirdWaitPosition->position();
    pullTo((rest - Vec3(1.45f, 0.25f)).xy());
    pointer->release();
    frames(1);
  }
  ParticleRenderer& dust() { return component<ParticleRenderer>("Dust"); }
  ParticleRenderer& dots() { return component<ParticleRenderer>("Slingshot/PathDots"); }
  std::vector<Vec2> liveDots() {
    std::vector<Vec2> at;
    for (const auto& p : dots().particles())
      if (p.live) at.push_back(p.origin);
    return at;
  }
  /// The dump of every object with a body, this frame: what physics moved and what it hit.
  std::string bodiesDump() {
    nlohmann::ordered_json frame = nlohmann::ordered_json::parse(dumpFrame(engine->world(), 0, {}));
    nlohmann::ordered_json bodies = nlohmann::ordered_json::array();
    for (auto& entry : frame["objects"])
      if (entry.contains("velocity")) bodies.push_back(entry);
    return bodies.dump();
  }
};

TEST_F(ShotEffectsTest, ThePathStaysAsEvenDotsUntilTheNextThrow) {
  throwAtTheTower();
  Ref<GameObject> ball = slingshot().BirdToThrow;
  ASSERT_TRUE(frameUntil([&] { return !ball; }));
  std::vector<Vec2> path = liveDots();  // in the order laid: the pool has not wrapped
  ASSERT_GT(path.size(), 10u);
  const float spacing = component<ShotPath>("Slingshot/PathDots").dotSpacing;
  for (std::size_t i = 1; i < path.size(); ++i) EXPECT_NEAR((path[i] - path[i - 1]).magnitude(), spacing, 1e-3f) << i;
  ASSERT_TRUE(frameUntil([&] { return slingshot().BirdToThrow && slingshot().enabled(); }));
  frames(2);
  EXPECT_EQ(liveDots(), path) << "the next ball in the slingshot still sees the last path";
  throwFromTheSlingshot();
  EXPECT_LE(liveDots().size(), 2u) << "a new throw starts a new path";
}

TEST_F(ShotEffectsTest, HardKnocksAndBreaksRaiseDustAndSoftOnesDoNot) {
  load("2");
  frames(1);
  const DustCloud& cloud = *DustCloud::instance;
  GameObject& plank = *object("wood_plank1");
  auto contact = [&](float speed, Vec2 at) {
    return Collision{object("Ground"), {}, plank.getComponent<Collider2D>(), at, {0, -speed}};
  };
  DustCloud::impact(contact(cloud.hardImpactSpeed * 0.9f, {0, 0}));
  EXPECT_EQ(dust().liveCount(), 0) << "a soft knock";
  DustCloud::impact(contact(cloud.fullImpactSpeed, {0, 0}));
  EXPECT_EQ(dust().liveCount(), cloud.impactParticles);
  DustCloud::impact(contact(cloud.fullImpactSpeed, {0.1f, 0}));
  EXPECT_EQ(dust().liveCount(), cloud.impactParticles) << "the other side of the same contact";
  DustCloud::burst({0, 0});
  EXPECT_EQ(dust().liveCount(), cloud.impactParticles + cloud.breakParticles);
  seconds(dust().lifetime + 0.1f);
  EXPECT_EQ(dust().liveCount(), 0) << "a puff is short";

  throwAtTheTower();
  EXPECT_TRUE(frameUntil([&] { return dust().liveCount() > 0; }, 120)) << "the ball's landing raises dust";
}

TEST_F(ShotEffectsTest, ThePhysicsIsTheSameWithAndWithoutTheEffects) {
  std::vector<std::string> runs[2];
  for (bool withEffects : {true, false}) {
    engine.reset();
    throwAtTheTower(withEffects);
    int mostDust = 0;
    for (int frame = 0; frame < 240; ++frame) {
      frames(1);
      runs[withEffects].push_back(bodiesDump());
      if (withEffects) mostDust = std::max(mostDust, dust().liveCount());
    }
    if (withEffects) {
      EXPECT_GT(mostDust, 0) << "the run with effects raised dust";
    }
  }
  ASSERT_EQ(runs[0].size(), runs[1].size());
  for (std::size_t frame = 0; frame < runs[0].size(); ++frame)
    ASSERT_EQ(runs[0][frame], runs[1][frame]) << "frame " << frame << " after the throw";
}

}  // namespace
}  // namespace sg
