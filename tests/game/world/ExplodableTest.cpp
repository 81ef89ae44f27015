// Breaking an object into its fragments: those made in advance, those cut at the break, the
// cut that does not exist, and the half-second life of the holder.

#include "game/platform/drawing.h"
#include "game/world/FragmentHolder.h"
#include "tests/game/world/WorldFixture.h"

namespace sg {
namespace {

// Breaks a weightless plank by calling explode() directly and follows both the plank and its
// pieces through later frames. Where the pieces come from decides their fate: ones stored
// beforehand by fragmentInEditor() move under a short-lived holder and go with it, while ones cut
// during the break stay at the top level. The remaining tests cover breaks that change nothing, a
// repeated break, and the body an Explodable needs.
class ExplodableTest : public WorldFixture {
 protected:
  Explodable& plank(Vec2 position = {0, 2}) {
    Explodable& e = block<Explodable>("Plank", position, {1, 0.5f}, "Brick");
    e.gameObject().getComponent<Rigidbody2D>()->gravityScale = 0;
    return e;
  }
};

TEST_F(ExplodableTest, FragmentsMadeInAdvanceShowInPlaceAndGoHalfASecondLater) {
  Explodable& e = plank({1, 2});
  e.extraPoints = 6;
  e.fragmentInEditor();
  ASSERT_GT(e.fragments.size(), 1u);
  std::vector<Vec3> placed;
  for (const Ref<GameObject>& f : e.fragments) {
    EXPECT_EQ(f->parent(), e.object()) << "stored under the object";
    EXPECT_FALSE(f->activeSelf());
    placed.push_back(f->position());
  }
  Ref<GameObject> source = e.object();
  // Copied before the break because the Explodable goes at the end of the frame and takes its own
  // list with it; the copied Refs can still be asked whether their objects exist.
  std::vector<Ref<GameObject>> fragments = e.fragments;

  e.explode();

  for (std::size_t i = 0; i < fragments.size(); ++i) {
    EXPECT_TRUE(fragments[i]->activeInHierarchy());
    EXPECT_TRUE(fragments[i]->parent()->getComponent<FragmentHolder>()) << "moved under the holder";
    EXPECT_EQ(fragments[i]->position(), placed[i]);
  }
  EXPECT_TRUE(source) << "the object is removed at the end of the frame, not at once";
  frames(1);
  EXPECT_FALSE(source);
  frames(28);  // 29 frames: just under half a second
  EXPECT_TRUE(fragments.front());
  // Two more frames make 31, about 0.517 s at 60 frames a second, which is past the holder's life.
  frames(2);
  for (const auto& f : fragments) EXPECT_FALSE(f);
  EXPECT_EQ(countNamed("EmptyObj"), 0) << "the holder goes with them";
}

TEST_F(ExplodableTest, FragmentsCutAtTheBreakKeepVelocityAndLayerAndStay) {
  Explodable& e = plank();
  e.allowRuntimeFragmentation = true;
  e.extraPoints = 8;
  e.fragmentLayer = "Debris";
  e.sortingLayerName = "Foreground";
  e.orderInLayer = 3;
  e.getComponent<Rigidbody2D>()->setVelocity({1.5f, 0});
  Ref<GameObject> source = e.object();

  e.explode();

  std::vector<Ref<GameObject>> pieces = e.fragments;
  ASSERT_GT(pieces.size(), 1u);
  for (const auto& piece : pieces) {
    EXPECT_FALSE(piece->parent()) << "left at the top level, not under the holder";
    EXPECT_EQ(piece->layer(), "Debris");
    EXPECT_EQ(piece->getComponent<MeshRenderer>()->sortingLayerName, "Foreground");
    EXPECT_EQ(piece->getComponent<MeshRenderer>()->sortingOrder, 3);
    EXPECT_EQ(piece->getComponent<Rigidbody2D>()->velocity(), (Vec2{1.5f, 0}));
  }
  seconds(1);
  EXPECT_FALSE(source);
  for (const auto& piece : pieces) EXPECT_TRUE(piece) << "rubble stays";
}

TEST_F(ExplodableTest, AnUnknownShatterTypeLogsInvalidChoiceAndLeavesTheObject) {
  Explodable& e = plank();
  e.allowRuntimeFragmentation = true;
  // The cast gives a value the break has no cut for. Cutting has to be allowed as well, or
  // explode() would stop before it looks at the type and log nothing, as the next test shows.
  e.shatterType = static_cast<ShatterType>(2);
  Ref<GameObject> source = e.object();

  e.explode();
  frames(40);

  EXPECT_EQ(logLinesWith("invalid choice").size(), 1u);
  EXPECT_TRUE(source);
  EXPECT_TRUE(source->activeSelf());
  EXPECT_TRUE(e.fragments.empty());
  EXPECT_EQ(countNamed("EmptyObj"), 0) << "no holder is left behind";
}

TEST_F(ExplodableTest, WithoutFragmentsOrLeaveToCutNothingChanges) {
  Explodable& e = plank();
  Ref<GameObject> source = e.object();
  e.explode();
  frames(40);
  EXPECT_TRUE(source);
  EXPECT_EQ(countNamed("EmptyObj"), 0);
  EXPECT_TRUE(logLinesWith("invalid choice").empty());
}

TEST_F(ExplodableTest, ASecondBreakMovesLiveRubbleUnderANewHolder) {
  Explodable& e = plank();
  e.allowRuntimeFragmentation = true;
  e.extraPoints = 4;
  e.explode();
  std::vector<Ref<GameObject>> pieces = e.fragments;
  // The plank still exists in this frame, so it can break again. Its list now holds the pieces of
  // the first break, and they are treated like pieces made in advance: moved under a holder and
  // removed with it half a second later.
  e.explode();
  for (const auto& piece : pieces) EXPECT_TRUE(piece->parent()->getComponent<FragmentHolder>());
  seconds(0.6f);
  for (const auto& piece : pieces) EXPECT_FALSE(piece);
}

TEST_F(ExplodableTest, AnExplodableAlwaysHasABody) {
  GameObject& bare = object("Bare", {0, 0});
  bare.addComponent<BoxCollider2D>();
  // Nothing here adds a Rigidbody2D by hand; adding the Explodable has to bring one along.
  bare.addComponent<Explodable>();
  EXPECT_TRUE(bare.getComponent<Rigidbody2D>());
}

}  // namespace
}  // namespace sg
