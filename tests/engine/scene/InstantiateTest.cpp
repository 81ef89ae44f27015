// Resource templates: named by the scene and its includes, instantiated at the top level with moments.

#include <gtest/gtest.h>

#include "tests/engine/scene/SceneFixture.h"

namespace sg::testing {
namespace {

// Loads a small scene whose resource table is filled from two places, Probe by the scene itself
// and EmptyObj by an include, and then makes instances by name. The tests follow the table through
// a failed load, which must leave it alone, and a successful one, which replaces it. A name that
// is not in the table gives nullptr, while a template whose ref cannot be resolved throws
// SceneError.
class InstantiateTest : public SceneFixture {
 protected:
  InstantiateTest() {
    write("templates/empty.json", R"({"name": "EmptyObj"})");
    write("templates/probe.json", R"({"name": "Probe", "position": [1, 2],
        "components": [{"type": "MomentProbe", "target": "Slingshot"}]})");
    write("templates/level.json", R"({"resources": {"EmptyObj": "templates/empty.json"}})");
    // Comes after the template files because loading reads them; a resource naming a missing file
    // already fails the load.
    loadScene("s", R"({"include": ["templates/level.json"], "resources": {"Probe": "templates/probe.json"},
        "objects": [{"name": "Slingshot", "children": [{"name": "Pouch"}]}]})");
  }

  GameObject* instantiate(const std::string& name) { return scenes().instantiate(engine.world(), name); }
};

TEST_F(InstantiateTest, MakesATopLevelInstanceWhoseRefsSeeTheScene) {
  GameObject* probe = instantiate("Probe");
  ASSERT_NE(probe, nullptr);
  EXPECT_FALSE(probe->parent());
  EXPECT_EQ(probe->position(), (Vec3{1, 2, 0}));
  // The instance is added behind the scene's own top-level objects.
  EXPECT_EQ(engine.world().roots().back(), probe);
  const MomentProbe& moments = *probe->getComponent<MomentProbe>();
  // Awake has already run, once, by the time instantiate returns.
  EXPECT_EQ(moments.awakeCount, 1);
  EXPECT_TRUE(moments.targetSetAtAwake);
  EXPECT_EQ(moments.target.tryGet(), find("Slingshot"));
}

TEST_F(InstantiateTest, EachCallMakesAFreshInstance) {
  GameObject* first = instantiate("EmptyObj");
  GameObject* second = instantiate("EmptyObj");
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->name(), "EmptyObj");
}

TEST_F(InstantiateTest, AnUnknownNameMakesNothing) {
  std::size_t before = engine.world().objects().size();
  EXPECT_EQ(instantiate("Nope"), nullptr);
  EXPECT_EQ(engine.world().objects().size(), before);
}

TEST_F(InstantiateTest, AnInstanceWhoseRefFindsNothingIsAnErrorAndMakesNothing) {
  engine.world().destroyNow(*find("Slingshot"));
  // Counted after the destruction, so that the comparison measures only what the failed call
  // leaves behind.
  std::size_t before = engine.world().objects().size();
  EXPECT_THROW(instantiate("Probe"), SceneError);
  EXPECT_EQ(engine.world().objects().size(), before);
}

TEST_F(InstantiateTest, AFailedLoadKeepsTheResourcesOfTheLoadedScene) {
  write("scenes/broken.json", R"({"resources": {"Other": "templates/missing.json"}})");
  EXPECT_THROW(scenes().load(engine.world(), "broken"), SceneError);
  EXPECT_NE(instantiate("EmptyObj"), nullptr);
}

// The resource table is replaced, not merged: a scene without resources leaves none of the earlier
// names.
TEST_F(InstantiateTest, TheNextSceneBringsItsOwnResources) {
  loadScene("bare", R"({"objects": []})");
  EXPECT_EQ(instantiate("EmptyObj"), nullptr);
}

}  // namespace
}  // namespace sg::testing
