// The fragment generator: pieces that tile the source where it stands, as physics objects
// showing their part of its picture, and the source left as it was.

#include <cmath>
#include <stdexcept>

#include "engine/geometry/Box2DSafe.h"
#include "tests/engine/geometry/CoverCheck.h"
#include "tests/engine/services/FragmentFixture.h"

namespace sg {
namespace {

// Each test builds an object in the fixture's world, cuts it by triangles or Voronoi cells, and
// inspects the pieces that now stand beside it. One parameterised test runs the same checks over
// several CutCase rows, which cut() turns into the matching generator call. The others look at one
// rule each: the untouched source, the lightest mass, repeated passes, texture coordinates and the
// refusal of a source without a usable outline. Geometry is compared after a change of frame,
// because a piece has an origin of its own.
struct CutCase {
  const char* name;
  bool voronoi;
  int extraPoints;
  int furtherPasses;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in CutCase's namespace;
// otherwise a failing case would be printed as raw bytes.
void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

// furtherPasses counts the cuts after the first one, so 0 still cuts once.
std::vector<Ref<GameObject>> cut(const CutCase& c, GameObject& source) {
  return c.voronoi ? FragmentGenerator::voronoiCut(source.self(), c.extraPoints, c.furtherPasses)
                   : FragmentGenerator::triangleCut(source.self(), c.extraPoints, c.furtherPasses);
}

// FragmentFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FragmentCutTest : public FragmentFixture, public ::testing::WithParamInterface<CutCase> {};

TEST_P(FragmentCutTest, PiecesTileTheSourceWhereItStandsAndMoveWithIt) {
  GameObject& source = brick("Plank", {1, 2});
  // Position, turn and uneven scale are all set, so a piece left in the source's local frame
  // cannot pass. The 1 × 2 box becomes 1.5 × 2.5 m in the world.
  source.setPosition({3, 1, 0.5f});
  source.setRotation(30);
  source.setLocalScale({1.5f, 1.25f, 1});
  source.getComponent<Rigidbody2D>()->setVelocity({2, -1});
  source.getComponent<Rigidbody2D>()->gravityScale = 0.5f;
  source.getComponent<Rigidbody2D>()->mass = 3000;  // heavy enough that no piece gets the lightest mass

  std::vector<Ref<GameObject>> pieces = cut(GetParam(), source);
  float mass = 0;

  // A single uncut piece would cover the source perfectly, so the cover check needs this in front
  // of it.
  ASSERT_GT(pieces.size(), 1u);
  // Both sides are turned into world metres first, as the pieces' points are relative to their own
  // origins.
  geometry::testing::expectSafeExactCover(worldOutlines(pieces), {worldBox(source)}, 1e-4);
  for (const Ref<GameObject>& piece : pieces) {
    EXPECT_EQ(piece->name(), "Plank piece");
    EXPECT_TRUE(piece->activeSelf());
    EXPECT_FALSE(piece->parent());
    EXPECT_EQ(piece->tag(), "Untagged");
    EXPECT_EQ(piece->layer(), "Default");
    EXPECT_FLOAT_EQ(piece->position().z, 0.5f);
    auto mesh = piece->getComponent<MeshRenderer>();
    ASSERT_TRUE(mesh);
    // Mesh and collider must hold identical points, or the picture would not match the shape that
    // collides.
    EXPECT_EQ(mesh->vertices, piece->getComponent<PolygonCollider2D>()->points);
    EXPECT_EQ(mesh->sprite, "bricks/wood_long");
    auto body = piece->getComponent<Rigidbody2D>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->bodyType, BodyType::Dynamic);
    // The source is given no spin, so the same velocity is expected of a piece at any distance
    // from its centre.
    EXPECT_NEAR(body->velocity().x, 2, 1e-5);
    EXPECT_NEAR(body->velocity().y, -1, 1e-5);
    EXPECT_EQ(body->gravityScale, 0.5f);
    mass += body->mass;
  }
  EXPECT_NEAR(mass, 3000, 0.1) << "the pieces share the source's mass by area";
  // The one extra object is the source. In the cases with a further pass, first-pass pieces that
  // were cut again would show up here if they stayed.
  EXPECT_EQ(engine.world().objects().size(), pieces.size() + 1) << "no intermediate piece is left behind";
}

// The zero-point rows must still give more than one piece from the brick's outline alone. The last
// argument makes each row's name part of the test's name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cuts, FragmentCutTest,
                         ::testing::Values(CutCase{"TriangleNoExtraPoints", false, 0, 0},
                                           CutCase{"Triangle20", false, 20, 0},
                                           CutCase{"Triangle6TwoPasses", false, 6, 1},
                                           CutCase{"VoronoiNoExtraPoints", true, 0, 0},
                                           CutCase{"Voronoi20", true, 20, 0}, CutCase{"Voronoi6TwoPasses", true, 6, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FragmentFixture, SourceIsLeftExactlyAsItWas) {
  GameObject& source = brick("Plank", {1, 2});
  source.setPosition({3, 1});
  source.setRotation(30);
  source.setLocalScale({2, 1, 1});
  source.getComponent<Rigidbody2D>()->setVelocity({2, -1});
  // Read after the setup, whose own moves may change it. Comparing positions alone would miss a
  // source that was moved for the cut and then put back; the version would not.
  std::uint64_t version = source.placementVersion();

  FragmentGenerator::voronoiCut(source.self(), 10, 1);

  EXPECT_EQ(source.position(), Vec3(3, 1, 0));
  EXPECT_EQ(source.rotation(), 30);
  EXPECT_EQ(source.localScale(), Vec3(2, 1, 1));
  EXPECT_EQ(source.placementVersion(), version) << "its body is not even told it moved";
  EXPECT_TRUE(source.activeSelf());
  EXPECT_EQ(source.getComponent<Rigidbody2D>()->velocity(), (Vec2{2, -1}));
}

TEST_F(FragmentFixture, NoPieceIsLighterThanATenthOfAKilogram) {
  GameObject& source = brick("Pebble", {0.2f, 0.2f});
  // The whole pebble is below the limit, so any share of it is too and every piece is raised to
  // 0.1 kg. The pieces therefore weigh more than the source: two of them already make 0.2 kg
  // against 0.05.
  source.getComponent<Rigidbody2D>()->mass = 0.05f;
  std::vector<Ref<GameObject>> pieces = FragmentGenerator::voronoiCut(source.self(), 6, 0);
  ASSERT_GT(pieces.size(), 1u);
  for (const Ref<GameObject>& piece : pieces) EXPECT_FLOAT_EQ(piece->getComponent<Rigidbody2D>()->mass, 0.1f);
}

TEST_F(FragmentFixture, FurtherPassesCutEveryPieceAgain) {
  GameObject& source = brick("Plank", {1, 2});
  std::size_t once = FragmentGenerator::triangleCut(source.self(), 20, 0).size();
  // The same brick can be cut a second time because a cut leaves its source in place.
  std::size_t twice = FragmentGenerator::triangleCut(source.self(), 20, 1).size();
  // Pieces that merely split in two would give exactly 2 * once, so the second pass has to do more
  // than that.
  EXPECT_GT(twice, 2 * once);
}

TEST_F(FragmentFixture, EachPieceShowsItsOwnPartOfTheSprite) {
  // wood_long is 100 × 50 pixels: 1 × 0.5 m, drawn centred on the object, v running down.
  GameObject& source = brick("Plank", {1, 0.5f});
  source.setPosition({-2, 4});
  source.setRotation(90);
  for (const Ref<GameObject>& piece : FragmentGenerator::voronoiCut(source.self(), 8, 0)) {
    auto mesh = piece->getComponent<MeshRenderer>();
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
      // The vertex goes from the piece's frame to the world and into the brick's frame, which
      // takes the brick's position and its 90 degree turn out of the comparison.
      Vec2 inSource = source.inverseTransformPoint(piece->transformPoint(mesh->vertices[i]));
      // The brick's top left corner, (-0.5, 0.25), gives u = 0.5 - 0.5 = 0 and v = 0.5 - 0.25 /
      // 0.5 = 0; its centre gives (0.5, 0.5).
      EXPECT_NEAR(mesh->uvs[i].x, 0.5f + inSource.x / 1.0f, 1e-4);
      EXPECT_NEAR(mesh->uvs[i].y, 0.5f - inSource.y / 0.5f, 1e-4);
    }
  }
}

TEST_F(FragmentFixture, APieceCutAgainKeepsTheTextureWhereItWas) {
  GameObject& source = brick("Plank", {1, 0.5f});
  // The flip mirrors u, so the left edge at x = -0.5 must show u = 1. It has to survive both cuts.
  source.getComponent<SpriteRenderer>()->flipX = true;
  Ref<GameObject> piece = FragmentGenerator::triangleCut(source.self(), 6, 0).front();
  Vec2 cutAt = piece->position().xy();  // the piece's origin in the brick's frame (the brick sits at the origin)
  // Moving and turning the piece before the second cut shows that its parts take their texture
  // from the piece's mesh and not from where it stands.
  piece->setPosition({5, 5});
  piece->setRotation(-40);
  for (const Ref<GameObject>& part : FragmentGenerator::triangleCut(piece, 4, 0)) {
    EXPECT_EQ(part->name(), "Plank piece piece");
    auto mesh = part->getComponent<MeshRenderer>();
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
      // Going into the piece's frame removes the move to (5, 5) and the turn of -40 degrees, and
      // cutAt then shifts the point into the brick's frame. A plain shift is enough because the
      // brick was not turned when the piece was cut from it.
      Vec2 inBrick = piece->inverseTransformPoint(part->transformPoint(mesh->vertices[i])) + cutAt;
      EXPECT_NEAR(mesh->uvs[i].x, 0.5f - inBrick.x, 1e-4) << "flipped in x";
      EXPECT_NEAR(mesh->uvs[i].y, 0.5f - inBrick.y / 0.5f, 1e-4);
    }
  }
}

TEST_F(FragmentFixture, ASourceWithoutAnOutlineIsAClearError) {
  // The ball has a body, a sprite and a collider, so the kind of collider is the one thing left to
  // object to.
  GameObject& ball = engine.world().create("Ball");
  ball.addComponent<Rigidbody2D>();
  ball.addComponent<CircleCollider2D>();
  ball.addComponent<SpriteRenderer>()->sprite = "balls/ball0";
  try {
    FragmentGenerator::triangleCut(ball.self(), 5, 0);
    FAIL() << "expected an error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "cannot cut 'Ball' into fragments: it has no PolygonCollider2D or BoxCollider2D");
  }
  // Only the ball remains, so a refused cut leaves no half-made pieces in the world.
  EXPECT_EQ(engine.world().objects().size(), 1u);
}

}  // namespace
}  // namespace sg
