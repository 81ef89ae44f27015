// The fragment generator and Explodable::explode against their floors, in the same run.
//
//   cut: a 1 × 2 m brick cut by the generator with 20 extra points (triangle and Voronoi, with
//     and without one further pass), timed up to the pieces' Box2D bodies and fixtures being
//     built, beside raw Box2D creating one body and fixture per piece of that very cut. The whole
//     20-point cut may take at most 4 × raw Box2D; the further pass, the time the cut with it
//     takes over the same cut without it (both timed in each iteration), under 3 ms.
//   explode: explode() of a brick whose 20-point fragments were made in advance, beside moving
//     the same objects under an empty object and activating them by hand; at most 2 ×. Raw
//     Box2D making bodies for the same pieces is shown beside both.
//
// Beside them, for where the time goes: fixtures_ms, the physics adapter building the pieces'
// fixtures (part of the cut), and geometry_ms, the same outline cut by engine/geometry alone.
// Each figure is the median over the iterations; the program prints each verdict at the end and
// exits 1 when one is over its limit.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "bench/support/Verdicts.h"
#include "engine/core/Engine.h"
#include "engine/geometry/Cuts.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/SceneLibrary.h"
#include "game/platform/drawing.h"
#include "game/platform/fragments.h"
#include "game/world/Explodable.h"
#include "game/world/WorldComponents.h"

namespace sg {
namespace {

constexpr int ExtraPoints = 20;
constexpr Vec2 BrickSize{1, 2};
constexpr double CutLimit = 4;            // × raw Box2D
constexpr double FurtherPassLimitMs = 3;  // milliseconds over the cut without it
constexpr double ExplodeLimit = 2;        // × activating and reparenting

using bench::median;
using bench::secondsOf;

/// A content folder with the "EmptyObj" template and an empty scene that offers it.
class BenchContent {
 public:
  BenchContent() {
    write("scenes/index.json", R"({"scenes": ["bench"]})");
    write("scenes/bench.json", R"({"resources": {"EmptyObj": "templates/empty.json"}, "objects": []})");
    write("templates/empty.json", R"({"name": "EmptyObj"})");
  }
  ~BenchContent() { std::filesystem::remove_all(root_); }
  const std::filesystem::path& root() const { return root_; }

 private:
  void write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative) << text;
  }
  std::filesystem::path root_ =
      std::filesystem::temp_directory_path() / ("slingshot-fragments-bench-" + std::to_string(::getpid()));
};

std::unique_ptr<Engine> worldEngine(const BenchContent& content) {
  auto engine = std::make_unique<Engine>();
  registerPhysicsComponents(engine->registry());
  registerRenderComponents(engine->registry());
  registerWorldComponents(engine->registry());
  engine->setPhysics(std::make_unique<PhysicsWorld>());
  engine->setScenes(std::make_unique<SceneLibrary>(content.root(), engine->registry()));
  engine->loadSceneNow("bench");
  return engine;
}

GameObject& brick(World& world) {
  GameObject& o = world.create("Brick");
  o.setPosition({0, 1});
  o.addComponent<Rigidbody2D>();
  o.addComponent<BoxCollider2D>()->size = BrickSize;
  o.addComponent<SpriteRenderer>()->sprite = "bricks/wood_long";
  return o;
}

/// Raw Box2D making a dynamic body with one fixture for each piece, where the generator put it,
/// in a world that lives across the iterations as the game's does (a new world would first pay
/// for growing its allocators); the bodies go again after the timing.
double rawBodiesSeconds(const std::vector<Ref<GameObject>>& pieces) {
  static b2World world({0, -9.81f});
  std::vector<b2Body*> bodies;
  double seconds = secondsOf([&] {
    for (const Ref<GameObject>& piece : pieces) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(piece->position().x, piece->position().y);
      def.angle = piece->rotation() * std::numbers::pi_v<float> / 180;
      b2Body* body = world.CreateBody(&def);
      const std::vector<Vec2>& points = piece->getComponent<PolygonCollider2D>()->points;
      b2Vec2 vertices[b2_maxPolygonVertices];
      for (std::size_t i = 0; i < points.size(); ++i) vertices[i].Set(points[i].x, points[i].y);
      b2PolygonShape shape;
      shape.Set(vertices, static_cast<int32>(points.size()));
      body->CreateFixture(&shape, 1);
      bodies.push_back(body);
    }
  });
  for (b2Body* body : bodies) world.DestroyBody(body);
  world.Step(0, 1, 1);  // lets the broad phase forget the proxies it was told to move
  return seconds;
}

/// Removes `objects` and steps the empty world once, so that Box2D forgets their proxies.
void removeAll(Engine& engine, const std::vector<Ref<GameObject>>& objects) {
  for (const Ref<GameObject>& o : objects) Scene::destroyImmediate(o);
  engine.runFrame(Engine::kPhysicsStep);
}

/// Seconds of one cut of `source` as the game makes it, up to the pieces' fixtures, and of the
/// physics adapter building those fixtures within it.
struct CutTime {
  double whole, fixtures;
};
CutTime timedCut(const GameObject& source, bool voronoi, int furtherPasses, std::vector<Ref<GameObject>>& pieces) {
  CutTime time{};
  time.whole = secondsOf([&] {
    pieces = voronoi ? FragmentGenerator::voronoiCut(source.self(), ExtraPoints, furtherPasses)
                     : FragmentGenerator::triangleCut(source.self(), ExtraPoints, furtherPasses);
    // The pieces' fixtures, as the next step would build them.
    time.fixtures = secondsOf([] { PhysicsWorld::installed()->synchronize(); });
  });
  return time;
}

/// Seconds of the geometry alone: the brick's outline cut with 20 points of its own.
double geometrySeconds(bool voronoi) {
  geometry::Polygon outline{{-BrickSize.x / 2, -BrickSize.y / 2},
                            {BrickSize.x / 2, -BrickSize.y / 2},
                            {BrickSize.x / 2, BrickSize.y / 2},
                            {-BrickSize.x / 2, BrickSize.y / 2}};
  return secondsOf([&] {
    auto points = geometry::scatterPoints(geometry::boundingBox(outline), ExtraPoints, [] { return Random::value(); });
    benchmark::DoNotOptimize(voronoi ? geometry::voronoiCut({outline}, points)
                                     : geometry::triangleCut({outline}, points));
  });
}

void cut(benchmark::State& state, const std::string& name, bool voronoi, int furtherPasses) {
  BenchContent content;
  std::unique_ptr<Engine> engine = worldEngine(content);
  GameObject& source = brick(engine->world());
  std::vector<double> cutTimes, singleTimes, fixtureTimes, geometryTimes, rawTimes, ratios, pieceCounts;
  for (auto _ : state) {
    std::vector<Ref<GameObject>> pieces;
    if (furtherPasses > 0) {
      singleTimes.push_back(timedCut(source, voronoi, 0, pieces).whole);
      removeAll(*engine, pieces);
    } else {
      geometryTimes.push_back(geometrySeconds(voronoi));
    }
    CutTime time = timedCut(source, voronoi, furtherPasses, pieces);
    double seconds = time.whole;
    double raw = rawBodiesSeconds(pieces);
    fixtureTimes.push_back(time.fixtures);
    cutTimes.push_back(seconds);
    rawTimes.push_back(raw);
    ratios.push_back(seconds / raw);
    pieceCounts.push_back(static_cast<double>(pieces.size()));
    state.SetIterationTime(seconds);
    removeAll(*engine, pieces);
  }
  double ratio = median(ratios);
  state.counters["pieces"] = median(pieceCounts);
  state.counters["cut_ms"] = median(cutTimes) * 1e3;
  state.counters["box2d_ms"] = median(rawTimes) * 1e3;
  state.counters["cut_per_box2d"] = ratio;
  state.counters["fixtures_ms"] = median(fixtureTimes) * 1e3;
  if (furtherPasses == 0) {
    state.counters["geometry_ms"] = median(geometryTimes) * 1e3;
    bench::verdicts().push_back({name + ": cut / raw Box2D bodies", ratio, CutLimit, "x"});
  } else {
    double extra = (median(cutTimes) - median(singleTimes)) * 1e3;
    state.counters["further_pass_ms"] = extra;
    bench::verdicts().push_back({name + ": time of the further pass", extra, FurtherPassLimitMs, "ms"});
  }
}

void explodeBaked(benchmark::State& state) {
  BenchContent content;
  std::unique_ptr<Engine> engine = worldEngine(content);
  std::vector<double> explodeTimes, byHandTimes, rawTimes, ratios;
  for (auto _ : state) {
    // The same baked pieces, shown once by explode() and once by hand.
    GameObject& first = brick(engine->world());
    Explodable& explodable = *first.addComponent<Explodable>();
    explodable.extraPoints = ExtraPoints;
    explodable.fragmentInEditor();
    std::vector<Ref<GameObject>> pieces = explodable.fragments;
    double exploding = secondsOf([&] { explodable.explode(); });

    GameObject& second = brick(engine->world());
    Explodable& baked = *second.addComponent<Explodable>();
    baked.extraPoints = ExtraPoints;
    baked.fragmentInEditor();
    std::vector<Ref<GameObject>> copies = baked.fragments;
    double byHand = secondsOf([&] {
      Ref<GameObject> holder = Scene::createObject("EmptyObj");
      for (const Ref<GameObject>& piece : copies) {
        piece->setParent(holder, true);
        piece->setActive(true);
      }
    });

    explodeTimes.push_back(exploding);
    byHandTimes.push_back(byHand);
    rawTimes.push_back(rawBodiesSeconds(pieces));
    ratios.push_back(exploding / byHand);
    state.SetIterationTime(exploding);
    std::vector<Ref<GameObject>> left;
    for (GameObject* o : engine->world().roots()) left.push_back(o->self());
    removeAll(*engine, left);
  }
  double ratio = median(ratios);
  state.counters["explode_us"] = median(explodeTimes) * 1e6;
  state.counters["by_hand_us"] = median(byHandTimes) * 1e6;
  state.counters["box2d_us"] = median(rawTimes) * 1e6;
  state.counters["explode_per_by_hand"] = ratio;
  bench::verdicts().push_back(
      {"explode() with baked fragments / activating and reparenting them", ratio, ExplodeLimit, "x"});
}

void triangle(benchmark::State& s) { cut(s, "triangle cut", false, 0); }
void voronoi(benchmark::State& s) { cut(s, "Voronoi cut", true, 0); }
void triangleFurther(benchmark::State& s) { cut(s, "triangle cut with a further pass", false, 1); }
void voronoiFurther(benchmark::State& s) { cut(s, "Voronoi cut with a further pass", true, 1); }

BENCHMARK(triangle)->Name("TriangleCut/20points")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(51);
BENCHMARK(voronoi)->Name("VoronoiCut/20points")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(51);
BENCHMARK(triangleFurther)
    ->Name("TriangleCut/20points/furtherPass")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(21);
BENCHMARK(voronoiFurther)
    ->Name("VoronoiCut/20points/furtherPass")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(21);
BENCHMARK(explodeBaked)->Name("ExplodeBaked/20points")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(51);

}  // namespace
}  // namespace sg

int main(int argc, char** argv) { return sg::bench::runAndReport(argc, argv); }
