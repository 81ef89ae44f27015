// The cached hierarchy flag, the tag index and the per-moment lists stay true through every change
// that can affect them: activation, reparenting, tag changes, removal.

#include <gtest/gtest.h>

#include "tests/support/CoreFixture.h"

namespace sg {
namespace {

class HierarchyIndexTest : public CoreFixture {};

std::vector<std::string> namesOf(const std::vector<Ref<GameObject>>& objects) {
  std::vector<std::string> names;
  for (const auto& o : objects) names.push_back(o->name());
  return names;
}

TEST_F(HierarchyIndexTest, ActiveInHierarchyFollowsActivationAndReparenting) {
  World& world = engine.world();
  GameObject& root = world.create("root");
  GameObject& middle = world.create("middle");
  GameObject& leaf = world.create("leaf");
  middle.setParent(root.self());
  leaf.setParent(middle.self());

  root.setActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  leaf.setParent(Ref<GameObject>());  // out from under the inactive root
  EXPECT_TRUE(leaf.activeInHierarchy());
  leaf.setParent(middle.self());
  EXPECT_FALSE(leaf.activeInHierarchy());
  root.setActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
  middle.setActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  EXPECT_TRUE(root.activeInHierarchy());
}

TEST_F(HierarchyIndexTest, ActiveAndEnabledFollowsEverythingItDependsOn) {
  World& world = engine.world();
  GameObject& root = world.create("root");
  Probe& probe = addProbe("leaf");
  GameObject& leaf = probe.gameObject();
  leaf.setParent(root.self());
  EXPECT_TRUE(probe.isActiveAndEnabled());
  root.setActive(false);
  EXPECT_FALSE(probe.isActiveAndEnabled());
  leaf.setParent(Ref<GameObject>());
  EXPECT_TRUE(probe.isActiveAndEnabled());
  probe.setEnabled(false);
  EXPECT_FALSE(probe.isActiveAndEnabled());
  probe.setEnabled(true);
  leaf.setParent(root.self());
  root.setActive(true);
  EXPECT_TRUE(probe.isActiveAndEnabled());

  // A removed tree's components read false by the time they hear of it.
  bool duringDisable = true;
  probe.onDestroyed = [&] { duringDisable = probe.isActiveAndEnabled(); };
  world.destroyNow(root);
  EXPECT_FALSE(duringDisable);
}

TEST_F(HierarchyIndexTest, TagSearchFollowsTagChangesInCreationOrder) {
  World& world = engine.world();
  GameObject& a = world.create("a");
  GameObject& b = world.create("b");
  GameObject& c = world.create("c");
  c.setTag("Pig");
  a.setTag("Pig");
  EXPECT_EQ(namesOf(world.findWithTag("Pig")), (std::vector<std::string>{"a", "c"}));
  b.setTag("Pig");
  a.setTag("Bird");
  EXPECT_EQ(namesOf(world.findWithTag("Pig")), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(namesOf(world.findWithTag("Bird")), (std::vector<std::string>{"a"}));

  world.destroyNow(b);
  std::vector<Ref<GameObject>> found{a.self(), a.self(), a.self()};
  world.findWithTag("Pig", found);  // the list given is cleared first
  EXPECT_EQ(namesOf(found), (std::vector<std::string>{"c"}));
}

TEST_F(HierarchyIndexTest, AListAskedForAgainFollowsEveryChangeSinceAndEveryEditOfItsOwn) {
  World& world = engine.world();
  GameObject& a = world.create("a");
  GameObject& b = world.create("b");
  a.setTag("Pig");
  b.setTag("Pig");
  std::vector<Ref<GameObject>> found;
  auto asked = [&] {
    world.findWithTag("Pig", found);
    return namesOf(found);
  };
  EXPECT_EQ(asked(), (std::vector<std::string>{"a", "b"}));
  b.setActive(false);
  EXPECT_EQ(asked(), (std::vector<std::string>{"a"}));
  b.setActive(true);
  EXPECT_EQ(asked(), (std::vector<std::string>{"a", "b"}));
  found[0] = b.self();  // the caller's own edit
  EXPECT_EQ(asked(), (std::vector<std::string>{"a", "b"}));
  a.setTag("Bird");
  EXPECT_EQ(asked(), (std::vector<std::string>{"b"}));
  world.destroyNow(b);
  EXPECT_TRUE(asked().empty());
}

TEST_F(HierarchyIndexTest, RemovedParentTakesItsTaggedChildrenOutOfTheIndex) {
  World& world = engine.world();
  GameObject& parent = world.create("parent");
  GameObject& child = world.create("child");
  child.setTag("Pig");
  child.setParent(parent.self());
  world.destroyAtEndOfFrame(parent);
  runFrames(1);
  EXPECT_TRUE(world.findWithTag("Pig").empty());
}

// A component that only draws: its type has no per-frame or per-step moment of its own.
class GuiOnly : public Component {
 public:
  int drawn = 0;
  void onGUI() override { ++drawn; }
};

// Inherits its per-frame moment from a base class: it must still be walked every frame.
class InheritsUpdate : public Probe {};

TEST_F(HierarchyIndexTest, EachMomentReachesTheTypesThatHaveIt) {
  engine.registry().add<GuiOnly>("GuiOnly");
  engine.registry().add<InheritsUpdate>("InheritsUpdate");
  GameObject& object = engine.world().create("o");
  auto& gui = static_cast<GuiOnly&>(*object.addComponent("GuiOnly").tryGet());
  auto& derived = static_cast<InheritsUpdate&>(*object.addComponent("InheritsUpdate").tryGet());
  runFrames(3, 0.02f);
  EXPECT_EQ(gui.drawn, 3);
  EXPECT_EQ(derived.count("update"), 3);
  EXPECT_EQ(derived.count("fixedUpdate"), 3);
}

}  // namespace
}  // namespace sg
