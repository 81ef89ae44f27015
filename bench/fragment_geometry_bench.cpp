// How long the fragment cuts take beside what Box2D needs to make bodies of the same pieces, in
// the same run: a 1 x 2 m box cut with 20 extra points, with and without one further pass (every
// piece cut again with 20 points of its own). Each iteration uses a new seed, and every piece goes
// through b2PolygonShape::Set, which aborts on a polygon it rejects; a piece whose point count
// Box2D changes stops the benchmark with an error.
//
// One Box2D world serves every iteration, as the game's world does, stepped once after each
// iteration's bodies are gone (as the game's next frame steps it), outside the timing.
//
// Counters: pieces per cut; cut_us and box2d_us, the median time of the cut and of creating and
// destroying one dynamic body per piece; cut_per_box2d, their ratio, and share_of_5x_limit, that
// ratio over the 5x the whole cut may take; for the further pass, share_of_3ms_limit, the whole
// cut over its 3 ms budget. A share above 1 is over the limit; the program prints each verdict at
// the end and exits 1 when one is over.

#include "bench/support/Verdicts.h"
#include "engine/geometry/Cuts.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace sg::geometry;
using Clock = std::chrono::steady_clock;
using Cut = CutPieces (*)(const std::vector<Polygon>&, const std::vector<Point>&);

const Polygon kBox{{-0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {-0.5f, 1}};
constexpr int kExtraPoints = 20;
constexpr double kBox2DRatioLimit = 5.0;
constexpr double kFurtherPassBudgetMicroseconds = 3000.0;
constexpr float kFrameSeconds = 1.0f / 60.0f;

std::function<float()> seededUniform(unsigned seed) {
  return [engine = std::mt19937(seed)]() mutable { return float(engine() >> 8) * 0x1p-24f; };
}

std::vector<Polygon> cutOf(Cut cut, const Polygon& outline, const std::function<float()>& uniform01) {
  return cut({outline}, scatterPoints(boundingBox(outline), kExtraPoints, uniform01)).pieces;
}

std::vector<Polygon> cutBox(Cut cut, bool furtherPass, const std::function<float()>& uniform01) {
  std::vector<Polygon> pieces = cutOf(cut, kBox, uniform01);
  if (!furtherPass) {
    return pieces;
  }
  std::vector<Polygon> finer;
  for (const Polygon& piece : pieces) {
    const std::vector<Polygon> again = cutOf(cut, piece, uniform01);
    finer.insert(finer.end(), again.begin(), again.end());
  }
  return finer;
}

// One dynamic body per piece, placed at the piece's centroid with its fixture around the body's
// origin as the fragment generator places them, then all destroyed. False when Box2D changed the
// point count of some piece. The world must be stepped since its last bodies: an unstepped world
// keeps destroyed proxies in its move buffer and scans them on every destroy.
bool createAndDestroyBodies(b2World& world, const std::vector<Polygon>& pieces) {
  std::vector<b2Body*> bodies;
  bodies.reserve(pieces.size());
  bool allKept = true;
  for (const Polygon& piece : pieces) {
    const Point centre = centroid(piece);
    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.position.Set(centre.x, centre.y);
    b2Body* body = world.CreateBody(&bodyDef);
    b2Vec2 points[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < piece.size(); ++i) {
      points[i].Set(piece[i].x - centre.x, piece[i].y - centre.y);
    }
    b2PolygonShape shape;
    shape.Set(points, int32(piece.size()));
    allKept = allKept && shape.m_count == int32(piece.size());
    body->CreateFixture(&shape, 1.0f);
    bodies.push_back(body);
  }
  for (b2Body* body : bodies) {
    world.DestroyBody(body);
  }
  return allKept;
}

double microsecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

void BM_CutBesideBox2D(benchmark::State& state, const char* name, Cut cut, bool furtherPass) {
  std::vector<double> cutTimes, box2dTimes;
  double pieceCount = 0.0;
  unsigned seed = 0;
  b2World world(b2Vec2(0.0f, -9.81f));
  for (auto _ : state) {
    const std::function<float()> uniform01 = seededUniform(++seed);
    const Clock::time_point start = Clock::now();
    const std::vector<Polygon> pieces = cutBox(cut, furtherPass, uniform01);
    const Clock::time_point cutDone = Clock::now();
    const bool kept = createAndDestroyBodies(world, pieces);
    const Clock::time_point bodiesDone = Clock::now();
    if (!kept) {
      state.SkipWithError("Box2D changed the points of a piece that passed isBox2DSafe");
      return;
    }
    world.Step(kFrameSeconds, 8, 3);
    cutTimes.push_back(microsecondsBetween(start, cutDone));
    box2dTimes.push_back(microsecondsBetween(cutDone, bodiesDone));
    pieceCount += double(pieces.size());
  }
  const double iterations = double(state.iterations());
  const double cutMicroseconds = sg::bench::median(cutTimes), box2dMicroseconds = sg::bench::median(box2dTimes);
  state.counters["pieces"] = pieceCount / iterations;
  state.counters["cut_us"] = cutMicroseconds;
  state.counters["box2d_us"] = box2dMicroseconds;
  state.counters["cut_per_box2d"] = cutMicroseconds / box2dMicroseconds;
  state.counters["share_of_5x_limit"] = cutMicroseconds / box2dMicroseconds / kBox2DRatioLimit;
  if (furtherPass) {
    state.counters["share_of_3ms_limit"] = cutMicroseconds / kFurtherPassBudgetMicroseconds;
    sg::bench::verdicts().push_back(
        {std::string(name) + ": whole cut", cutMicroseconds / 1000, kFurtherPassBudgetMicroseconds / 1000, "ms"});
  } else {
    sg::bench::verdicts().push_back(
        {std::string(name) + ": cut / Box2D bodies", cutMicroseconds / box2dMicroseconds, kBox2DRatioLimit, "x"});
  }
}

BENCHMARK_CAPTURE(BM_CutBesideBox2D, Triangle, "triangle cut", &triangleCut, false)->Iterations(501);
BENCHMARK_CAPTURE(BM_CutBesideBox2D, Voronoi, "Voronoi cut", &voronoiCut, false)->Iterations(501);
BENCHMARK_CAPTURE(BM_CutBesideBox2D, TriangleWithFurtherPass, "triangle cut with a further pass", &triangleCut, true)
    ->Iterations(501);
BENCHMARK_CAPTURE(BM_CutBesideBox2D, VoronoiWithFurtherPass, "Voronoi cut with a further pass", &voronoiCut, true)
    ->Iterations(501);

}  // namespace

int main(int argc, char** argv) { return sg::bench::runAndReport(argc, argv); }
