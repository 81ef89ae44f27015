// The engine's physics against raw Box2D on the same bodies, in the same run.
//
// Each iteration simulates the scene twice, once through the engine (objects,
// components, Engine::runFrame at 0.02 s, one physics step a frame) and once
// straight on a b2World built the same way, and times only the stepping. The
// raw side does the same per-body work as the engine's behaviours, by hand,
// and makes its bodies in the engine's order, so both simulate the very same
// thing (the same_result counter checks it). The program ends with the ratio
// engine / raw of each benchmark (the median of the iterations' ratios) and
// exits 1 when one is over the limit.
//
//   level turn: a ground, three towers of 40 planks (2 × 0.24 m), six round
//     bodies on them and a ball thrown in at 20 m/s; the engine loads it from a
//     scene file; every body carries a per-step, per-frame and contact behaviour.
//   towers at rest: the level turn's towers and bottles with no ball: they settle within half a
//     second and sleep for the rest of the turn, so the figure is the engine's own cost per body.
//   pyramid: 210 boxes in 20 rows settling, built in code, no behaviours.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "bench/support/Verdicts.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneLibrary.h"

namespace sg {
namespace {

constexpr float kStep = Engine::kPhysicsStep;
constexpr int kSteps = 500;  // one 10-second turn
constexpr double kLimit = 1.05;
constexpr float kSlowSquaredSpeed = 0.05f;  // the game's resting test, m²/s²

// ----------------------------------------------------------------------------
// The bodies of a scene, shared by the engine and the raw builders.

struct BodySpec {
  std::string name;
  bool dynamic = true;
  bool round = false;
  Vec2 position;
  float degrees = 0;
  Vec2 size;         // box
  float radius = 0;  // circle
  float mass = 1;
  Vec2 velocity;
};

struct SceneSpec {
  std::vector<BodySpec> bodies;  // the first is the static ground
  bool behaviours = false;
};

BodySpec boxBody(std::string name, Vec2 position, float degrees, Vec2 size) {
  BodySpec b;
  b.name = std::move(name);
  b.position = position;
  b.degrees = degrees;
  b.size = size;
  return b;
}

BodySpec roundBody(std::string name, Vec2 position, float radius, float mass) {
  BodySpec b;
  b.name = std::move(name);
  b.round = true;
  b.position = position;
  b.radius = radius;
  b.mass = mass;
  return b;
}

BodySpec groundSpec() {
  BodySpec ground = boxBody("ground", {0, -0.5f}, 0, {120, 1});
  ground.dynamic = false;
  return ground;
}

SceneSpec levelTurn() {
  SceneSpec scene{{groundSpec()}, true};
  const Vec2 plank{2, 0.24f};
  constexpr float kPostSpacing = 2.02f, kGap = 0.01f;
  for (int tower = 0; tower < 3; ++tower) {
    float left = 6 + tower * 10.0f, base = 0;
    auto add = [&](float x, float y, float degrees) {
      scene.bodies.push_back(boxBody("plank" + std::to_string(scene.bodies.size()), {x, y}, degrees, plank));
    };
    for (int storey = 0; storey < 4; ++storey) {  // five posts, four lintels: 9 planks a storey
      for (int post = 0; post < 5; ++post) add(left + post * kPostSpacing, base + 1 + kGap, 90);
      base += 2 + 2 * kGap;
      for (int lintel = 0; lintel < 4; ++lintel) add(left + (lintel + 0.5f) * kPostSpacing, base + 0.12f + kGap, 0);
      base += 0.24f + 2 * kGap;
    }
    for (int cap = 0; cap < 4; ++cap) add(left + (cap + 0.5f) * kPostSpacing, base + 0.12f + kGap, 0);
    base += 0.24f + 2 * kGap;
    for (int bottle = 0; bottle < 2; ++bottle)
      scene.bodies.push_back(roundBody("bottle" + std::to_string(tower * 2 + bottle),
                                       {left + (bottle * 2 + 0.5f) * kPostSpacing, base + 0.4f + kGap}, 0.4f,
                                       0.5f));  // on the middle of a cap
  }
  scene.bodies.push_back(roundBody("ball", {-6, 4}, 0.235f, 1));
  scene.bodies.back().velocity = {19.5f, 4};  // about 20 m/s, into the first tower
  return scene;
}

SceneSpec towersAtRest() {
  SceneSpec scene = levelTurn();
  scene.bodies.pop_back();  // the ball
  return scene;
}

SceneSpec pyramid() {
  SceneSpec scene{{groundSpec()}, false};
  constexpr int kRows = 20;
  constexpr float kSide = 1, kGap = 0.01f;
  for (int row = 0; row < kRows; ++row)
    for (int i = 0; i < kRows - row; ++i)
      scene.bodies.push_back(boxBody("box" + std::to_string(scene.bodies.size()),
                                     {(i - (kRows - row - 1) / 2.0f) * (kSide + kGap), 0.5f + row * (kSide + kGap)}, 0,
                                     {kSide, kSide}));
  return scene;
}

// ----------------------------------------------------------------------------
// The engine side.

/// What a brick or bottle does in the game, in miniature: a resting test each
/// step, a health check each frame, damage from each contact.
class BenchBehaviour : public Component {
 public:
  float health = 100;
  int slowSteps = 0;
  bool broken = false;
  void start() override { body_ = getComponent<Rigidbody2D>(); }
  void fixedUpdate() override {
    if (body_->velocity().sqrMagnitude() <= kSlowSquaredSpeed) ++slowSteps;
  }
  void update() override { broken = broken || health < 0; }
  void onCollisionEnter(const Collision& collision) override { health -= collision.relativeVelocity.sqrMagnitude(); }

 private:
  Ref<Rigidbody2D> body_;
};

void writeJson(std::ostream& out, const BodySpec& b, bool behaviour) {
  out << "{\"name\": \"" << b.name << "\", \"position\": [" << b.position.x << ", " << b.position.y
      << "], \"rotation\": " << b.degrees << ", \"components\": [";
  if (b.dynamic) out << "{\"type\": \"Rigidbody2D\", \"mass\": " << b.mass << "}, ";
  if (b.round) {
    out << "{\"type\": \"CircleCollider2D\", \"radius\": " << b.radius << "}";
  } else {
    out << "{\"type\": \"BoxCollider2D\", \"size\": [" << b.size.x << ", " << b.size.y << "]}";
  }
  if (behaviour && b.dynamic) out << ", {\"type\": \"BenchBehaviour\"}";
  out << "]}";
}

/// A content folder holding one scene, "bench", removed with the object.
class SceneFolder {
 public:
  explicit SceneFolder(const SceneSpec& scene)
      : root_(std::filesystem::temp_directory_path() / ("slingshot-physics-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_ / "scenes");
    std::ofstream(root_ / "scenes/index.json") << "{\"scenes\": [\"bench\"]}";
    std::ofstream out(root_ / "scenes/bench.json");
    out.precision(9);
    out << "{\"objects\": [\n";
    for (std::size_t i = 0; i < scene.bodies.size(); ++i) {
      writeJson(out, scene.bodies[i], scene.behaviours);
      out << (i + 1 < scene.bodies.size() ? ",\n" : "\n");
    }
    out << "]}\n";
  }
  ~SceneFolder() { std::filesystem::remove_all(root_); }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

std::unique_ptr<Engine> physicsEngine() {
  auto engine = std::make_unique<Engine>();
  registerPhysicsComponents(engine->registry());
  engine->registry().add<BenchBehaviour>("BenchBehaviour");
  engine->setPhysics(std::make_unique<PhysicsWorld>());
  return engine;
}

void buildInCode(World& world, const SceneSpec& scene) {
  for (const BodySpec& b : scene.bodies) {
    GameObject& o = world.create(b.name);
    o.setPosition(b.position);
    o.setRotation(b.degrees);
    if (b.dynamic) o.addComponent<Rigidbody2D>()->mass = b.mass;
    if (b.round) {
      o.addComponent<CircleCollider2D>()->radius = b.radius;
    } else {
      o.addComponent<BoxCollider2D>()->size = b.size;
    }
  }
}

void launch(World& world, const SceneSpec& scene) {
  for (const BodySpec& b : scene.bodies)
    if (b.velocity != Vec2{}) world.findActive(b.name)->getComponent<Rigidbody2D>()->setVelocity(b.velocity);
}

/// Sum of |x| + |y| over the dynamic bodies: equal on both sides when they simulated the same thing.
double engineChecksum(World& world) {
  double sum = 0;
  for (GameObject* o : world.objects())
    if (auto body = o->getComponent<Rigidbody2D>()) sum += std::abs(body->position().x) + std::abs(body->position().y);
  return sum;
}

// ----------------------------------------------------------------------------
// The raw side: the same bodies, made in the order the engine makes them.

class RawCounter : public b2ContactListener {
 public:
  std::vector<float>* health = nullptr;
  void BeginContact(b2Contact* contact) override {
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    float damage = (b->GetLinearVelocity() - a->GetLinearVelocity()).LengthSquared();
    for (b2Body* body : {a, b})
      if (body->GetUserData().pointer) (*health)[body->GetUserData().pointer - 1] -= damage;
  }
};

struct RawScene {
  b2World world{b2Vec2(0, -9.81f)};
  std::vector<b2Body*> bodies;  // dynamic ones, in scene order
  std::vector<float> health;
  std::vector<int> slowSteps;
  std::vector<char> broken;
  RawCounter counter;
  bool behaviours = false;

  explicit RawScene(const SceneSpec& scene) : behaviours(scene.behaviours) {
    counter.health = &health;
    if (behaviours) world.SetContactListener(&counter);
    std::vector<b2Body*> carriers;
    for (const BodySpec& b : scene.bodies) {  // a Rigidbody2D gets its body when enabled
      if (!b.dynamic) continue;
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(b.position.x, b.position.y);
      def.angle = b.degrees * (std::numbers::pi_v<float> / 180.0f);
      def.angularDamping = 0.05f;
      def.linearVelocity.Set(b.velocity.x, b.velocity.y);
      def.userData.pointer = bodies.size() + 1;
      bodies.push_back(world.CreateBody(&def));
    }
    std::size_t next = 0;
    for (const BodySpec& b : scene.bodies) {  // static colliders get their body at the first step
      if (b.dynamic) {
        carriers.push_back(bodies[next++]);
      } else {
        b2BodyDef def;
        def.position.Set(b.position.x, b.position.y);
        carriers.push_back(world.CreateBody(&def));
      }
    }
    for (std::size_t i = 0; i < scene.bodies.size(); ++i) addFixture(scene.bodies[i], *carriers[i]);
    health.assign(bodies.size(), 100);
    slowSteps.assign(bodies.size(), 0);
    broken.assign(bodies.size(), 0);
  }

  static void addFixture(const BodySpec& b, b2Body& body) {
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    def.friction = 0.4f;
    if (b.round) {
      circle.m_radius = b.radius;
      def.shape = &circle;
    } else {
      float hx = b.size.x / 2, hy = b.size.y / 2;
      b2Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
      box.Set(corners, 4);
      def.shape = &box;
    }
    b2MassData unit;
    def.shape->ComputeMass(&unit, 1);
    def.density = b.mass / unit.mass;
    body.CreateFixture(&def);
  }

  void runFrame() {
    if (behaviours)
      for (std::size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i]->GetLinearVelocity().LengthSquared() <= kSlowSquaredSpeed) ++slowSteps[i];
    world.Step(kStep, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
    if (behaviours)
      for (std::size_t i = 0; i < bodies.size(); ++i) broken[i] = broken[i] || health[i] < 0;
  }

  double checksum() const {
    double sum = 0;
    for (const b2Body* b : bodies) sum += std::abs(b->GetPosition().x) + std::abs(b->GetPosition().y);
    return sum;
  }

  /// How many bodies ended more than half a metre from where they started.
  int movedFrom(const SceneSpec& scene) const {
    int moved = 0;
    std::size_t i = 0;
    for (const BodySpec& b : scene.bodies)
      if (b.dynamic && (bodies[i++]->GetPosition() - b2Vec2(b.position.x, b.position.y)).Length() > 0.5f) ++moved;
    return moved;
  }
};

using bench::median;
using bench::secondsOf;

/// Times kSteps frames of the engine and of raw Box2D on `scene`, one after the other, each iteration;
/// the ratio is the median of the iterations' ratios, each taken under the same machine load.
void compare(benchmark::State& state, const char* name, const SceneSpec& scene, bool fromSceneFile) {
  std::unique_ptr<SceneFolder> folder = fromSceneFile ? std::make_unique<SceneFolder>(scene) : nullptr;
  std::vector<double> engineTimes, rawTimes, ratios;
  double engineSum = 0, rawSum = 0;
  int moved = 0;
  bool rawFirst = true;  // alternates, so that neither side always runs on a warmer machine
  for (auto _ : state) {
    auto runRaw = [&] {
      RawScene raw(scene);
      rawTimes.push_back(secondsOf([&] {
        for (int i = 0; i < kSteps; ++i) raw.runFrame();
      }));
      rawSum = raw.checksum();
      moved = raw.movedFrom(scene);
    };
    auto runEngine = [&] {
      std::unique_ptr<Engine> engine = physicsEngine();
      if (folder) {
        engine->setScenes(std::make_unique<SceneLibrary>(folder->root(), engine->registry()));
        engine->loadSceneNow("bench");
      } else {
        buildInCode(engine->world(), scene);
      }
      launch(engine->world(), scene);
      engineTimes.push_back(secondsOf([&] {
        for (int i = 0; i < kSteps; ++i) engine->runFrame(kStep);
      }));
      engineSum = engineChecksum(engine->world());
    };
    if (rawFirst) {
      runRaw();
      runEngine();
    } else {
      runEngine();
      runRaw();
    }
    rawFirst = !rawFirst;
    ratios.push_back(engineTimes.back() / rawTimes.back());
    state.SetIterationTime(engineTimes.back());
  }
  double ratio = median(ratios);
  state.counters["engine_ms"] = median(engineTimes) * 1e3;
  state.counters["raw_ms"] = median(rawTimes) * 1e3;
  state.counters["ratio"] = ratio;
  state.counters["limit"] = kLimit;
  state.counters["same_result"] = std::abs(engineSum - rawSum) < 1e-3 * std::max(1.0, rawSum);
  state.counters["bodies_moved"] = moved;
  bench::verdicts().push_back({std::string(name) + ": engine / raw Box2D", ratio, kLimit, "x"});
}

void levelTurn(benchmark::State& state) { compare(state, "level turn", levelTurn(), true); }
void towersAtRest(benchmark::State& state) { compare(state, "towers at rest", towersAtRest(), true); }
void pyramidSettling(benchmark::State& state) { compare(state, "pyramid", pyramid(), false); }

BENCHMARK(levelTurn)->Name("PhysicsLevelTurn/500steps")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(towersAtRest)
    ->Name("PhysicsTowersAtRest/500steps")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21);
BENCHMARK(pyramidSettling)
    ->Name("PhysicsPyramid210/500steps")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21);

}  // namespace
}  // namespace sg

int main(int argc, char** argv) { return sg::bench::runAndReport(argc, argv); }
