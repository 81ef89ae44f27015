// Loading good scenes: every kind of value, placement, refs, templates with overrides, includes,
// replacing the previous scene, and moments that start only once the scene is complete.

#include <gtest/gtest.h>

#include "tests/engine/scene/SceneFixture.h"

namespace sg::testing {
namespace {

using SceneLoadTest = SceneFixture;

// A scene goes through the fixture's loadScene, which writes scenes/s.json and loads it by name;
// the index lists no scenes here, so a load does not depend on it. The names "balls/ball0" and
// "audio/whoosh" stand for files the fixture's constructor writes, sprites/balls/ball0.svg and
// audio/whoosh.wav: a sprite is named from inside its folder, a clip with it. The 3.0 given for
// `shots` shows that a whole number written with a decimal point is taken as an integer.
TEST_F(SceneLoadTest, SetsEveryKindOfField) {
  loadScene("s", R"({"objects": [{"name": "a", "components": [{"type": "Launcher",
      "ThrowSpeed": 2.5, "shots": 3.0, "armed": true, "label": "hi", "aim": [1, -2], "home": [4, 5],
      "tint": "#ff000080", "mode": "Flying", "sprite": "balls/ball0", "clip": "audio/whoosh",
      "path": [[0, 0], [1, 2]]}]},
    {"name": "b", "components": [{"type": "Launcher", "tint": [0, 0.5, 1], "mode": 7}]}]})");

  const Launcher& a = component<Launcher>("a");
  EXPECT_EQ(a.ThrowSpeed, 2.5f);
  EXPECT_EQ(a.shots, 3);
  EXPECT_TRUE(a.armed);
  EXPECT_EQ(a.label, "hi");
  EXPECT_EQ(a.aim, (Vec2{1, -2}));
  EXPECT_EQ(a.home, (Vec3{4, 5, 5})) << "a 2D value keeps the field's own z";
  // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255, about 0.5.
  EXPECT_EQ(a.tint, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(a.mode, LaunchMode::Flying);
  EXPECT_EQ(a.sprite, "balls/ball0");
  EXPECT_EQ(a.clip, "audio/whoosh");
  EXPECT_EQ(a.path, (std::vector<Vec2>{{0, 0}, {1, 2}}));
  const Launcher& b = component<Launcher>("b");
  // Three numbers give red, green and blue, and the alpha left out becomes 1.
  EXPECT_EQ(b.tint, (Color{0, 0.5f, 1, 1}));
  EXPECT_EQ(static_cast<int>(b.mode), 7) << "an enum number outside the names is stored as given";
}

TEST_F(SceneLoadTest, PlacesObjectsInTheirTree) {
  loadScene("s", R"({"objects": [{"name": "parent", "tag": "Box", "layer": "UI", "position": [1, 2, 3],
      "rotation": 90, "scale": [2, 2],
      "children": [{"name": "hidden", "active": false, "position": [1, 0]}]}]})");

  GameObject& parent = *find("parent");
  EXPECT_EQ(parent.tag(), "Box");
  EXPECT_EQ(parent.layer(), "UI");
  EXPECT_EQ(parent.localPosition(), (Vec3{1, 2, 3}));
  EXPECT_EQ(parent.localRotation(), 90);
  // The two numbers set x and y; z stays 1, so a flat scale does not squash the depth.
  EXPECT_EQ(parent.localScale(), (Vec3{2, 2, 1}));
  GameObject& hidden = *find("parent/hidden");
  EXPECT_EQ(hidden.parent().tryGet(), &parent);
  // Positions in the file are local: the parent's place, quarter turn and double scale do not
  // enter here.
  EXPECT_EQ(hidden.localPosition(), (Vec3{1, 0, 0}));
  EXPECT_FALSE(hidden.activeSelf());
  // The world lists a parent before its child, and an inactive object is listed too.
  EXPECT_EQ(engine.world().objects(), (std::vector<GameObject*>{&parent, &hidden}));
}

// The shooter stands first in the file and everything it names comes later, so refs can only be
// filled in once the later objects exist.
TEST_F(SceneLoadTest, RefsFindTheObjectsAndComponentsTheyName) {
  loadScene("s", R"({"objects": [
    {"name": "shooter", "components": [{"type": "Launcher", "target": "Slingshot/LeftOrigin", "holder": "Rack"},
                                       {"type": "MomentProbe", "target": "Twin"}]},
    {"name": "Twin", "tag": "first"}, {"name": "Twin", "tag": "second"},
    {"name": "Slingshot", "children": [{"name": "RightOrigin"}, {"name": "LeftOrigin"}]},
    {"name": "Rack", "components": [{"type": "Launcher"}, {"type": "RackHolder", "slot": 4}]}]})");

  std::vector<GameObject*> roots = engine.world().roots();
  const Launcher& shooter = component<Launcher>("shooter");
  // roots[3] is Slingshot. LeftOrigin is its second child on purpose: taking the first child, or
  // the parent itself, would fail here.
  EXPECT_EQ(shooter.target.tryGet(), &roots[3]->child(1).get());
  // The ref names only the object; the field's type picks the component on it. Rack carries a
  // Launcher first, which has to be passed over to reach the RackHolder.
  EXPECT_EQ(shooter.holder.tryGet(), roots[4]->getComponent<RackHolder>().tryGet()) << "a derived type matches";
  EXPECT_EQ(component<MomentProbe>("shooter").target.tryGet(), roots[1]) << "the first match wins";
}

TEST_F(SceneLoadTest, ButtonBindingsAndAnimationKeysLoad) {
  loadScene("s", R"({"objects": [{"name": "menu", "components": [{"type": "Launcher"}, {"type": "Clicker",
      "onClick": [{"target": "menu", "component": "Launcher", "operation": "fireAt", "argument": 3},
                  {"target": "menu", "component": "Launcher", "operation": "fire"}],
      "keys": [{"time": 0.5, "scale": [2, 2], "alpha": 0.25}]}]}]})");

  const Clicker& clicker = component<Clicker>("menu");
  ASSERT_EQ(clicker.onClick.size(), 2u);
  // A binding may name the very object that carries it.
  EXPECT_EQ(clicker.onClick[0].target.tryGet(), find("menu"));
  EXPECT_EQ(clicker.onClick[0].operation, "fireAt");
  EXPECT_EQ(clicker.onClick[0].argument, 3);
  // An argument left out stays empty, which keeps it distinct from a given 0.
  EXPECT_EQ(clicker.onClick[1].argument, std::nullopt);
  ASSERT_EQ(clicker.keys.size(), 1u);
  EXPECT_EQ(clicker.keys[0].time, 0.5f);
  // Fields of a key follow the rules for objects: z stays 1 for a scale of two numbers, and the
  // rotation left out is 0.
  EXPECT_EQ(clicker.keys[0].scale, (Vec3{2, 2, 1}));
  EXPECT_EQ(clicker.keys[0].rotation, 0);
  EXPECT_EQ(clicker.keys[0].alpha, 0.25f);
}

TEST_F(SceneLoadTest, MomentsStartOnlyWhenTheSceneIsComplete) {
  loadScene("s", R"({"objects": [
    {"name": "early", "components": [{"type": "MomentProbe", "target": "late"}]},
    {"name": "sleeper", "active": false, "components": [{"type": "MomentProbe", "target": "late"}]},
    {"name": "late"}]})");

  const MomentProbe& early = component<MomentProbe>("early");
  // No frame is run after the load, so the awake counted here happened inside the load itself.
  EXPECT_EQ(early.awakeCount, 1);
  EXPECT_TRUE(early.targetSetAtAwake) << "a ref to a later object is set before awake";
  EXPECT_EQ(component<MomentProbe>("sleeper").awakeCount, 0) << "an inactive object is not awoken";
}

TEST_F(SceneLoadTest, TemplatesTakeOverridesAndIncludesComeFirst) {
  write("templates/slingshot.json", R"({"name": "Slingshot", "tag": "Sling", "position": [0, 0, 2],
      "components": [{"type": "Launcher", "ThrowSpeed": 5, "shots": 2}],
      "children": [{"name": "LeftOrigin"}]})");
  write("templates/level.json", R"({"objects": [{"name": "Backdrop"}]})");
  loadScene("s", R"({"include": ["templates/level.json"], "objects": [
    {"template": "templates/slingshot.json", "name": "Sling2", "position": [3, 4],
     "components": [{"type": "Launcher", "shots": 7}, {"type": "Holder"}],
     "children": [{"name": "RightOrigin"}]},
    {"template": "templates/slingshot.json"}]})");

  // The included Backdrop takes index 0, then the scene's own objects follow in file order:
  // Sling2, then the plain Slingshot.
  std::vector<GameObject*> roots = engine.world().roots();
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[0]->name(), "Backdrop");
  GameObject& overridden = *roots[1];
  EXPECT_EQ(overridden.name(), "Sling2");
  EXPECT_EQ(overridden.tag(), "Sling");
  // x and y come from the override's [3, 4], z from the template's [0, 0, 2].
  EXPECT_EQ(overridden.localPosition(), (Vec3{3, 4, 2}));
  const Launcher& launcher = component<Launcher>("Sling2");
  EXPECT_EQ(launcher.ThrowSpeed, 5) << "fields the override leaves alone keep the template's value";
  EXPECT_EQ(launcher.shots, 7);
  // Components are matched by type: the override's Launcher merges into the template's, while
  // Holder, which has no match there, is added.
  EXPECT_EQ(overridden.getComponents<Launcher>().size(), 1u);
  EXPECT_TRUE(overridden.getComponent<Holder>());
  // Children of the override are added after the template's own.
  ASSERT_EQ(overridden.childCount(), 2);
  EXPECT_EQ(overridden.child(0)->name(), "LeftOrigin");
  EXPECT_EQ(overridden.child(1)->name(), "RightOrigin");
  // This object is built after the overridden one, so a merge written back into the shared
  // template would show here as 7.
  EXPECT_EQ(component<Launcher>("Slingshot").shots, 2) << "the template itself is unchanged";
}

TEST_F(SceneLoadTest, AnOverrideChangesAnIncludedObjectWhereItStands) {
  write("templates/level.json", R"({"objects": [
      {"name": "Rig", "position": [0, 0, -10], "components": [{"type": "Launcher", "ThrowSpeed": 5, "shots": 2}],
       "children": [{"name": "Lens", "components": [{"type": "Launcher", "shots": 1}]}]},
      {"name": "Backdrop"}]})");
  // An override finds its object by path, "Rig/Lens" being a child of Rig. Own is written first
  // but still comes after the included objects, giving Rig, Backdrop, Own.
  loadScene("s", R"({"include": ["templates/level.json"], "objects": [
    {"name": "Own"},
    {"override": "Rig", "position": [3, 4], "components": [{"type": "Launcher", "shots": 7}, {"type": "Holder"}]},
    {"override": "Rig/Lens", "components": [{"type": "Launcher", "ThrowSpeed": 9}]}]})");

  std::vector<GameObject*> roots = engine.world().roots();
  ASSERT_EQ(roots.size(), 3u) << "an override adds no object";
  EXPECT_EQ(roots[0]->name(), "Rig") << "the overridden object keeps its place in the order";
  EXPECT_EQ(roots[0]->localPosition(), (Vec3{3, 4, -10}));
  EXPECT_EQ(component<Launcher>("Rig").ThrowSpeed, 5);
  EXPECT_EQ(component<Launcher>("Rig").shots, 7);
  EXPECT_EQ(roots[0]->getComponents<Launcher>().size(), 1u);
  EXPECT_TRUE(roots[0]->getComponent<Holder>());
  EXPECT_EQ(component<Launcher>("Rig/Lens").ThrowSpeed, 9);
  // The override names only ThrowSpeed, so `shots` is still the included file's 1, untouched by
  // the 7 set on the parent.
  EXPECT_EQ(component<Launcher>("Rig/Lens").shots, 1);
}

TEST_F(SceneLoadTest, ALoadReplacesTheSceneButKeepsObjectsKeptAcrossLoads) {
  loadScene("first", R"({"objects": [{"name": "old"}, {"name": "ads"}]})");
  // The mark has to be set between the loads, while the object exists; the unmarked "old" goes
  // with its scene.
  engine.world().keepAcrossLoads(*find("ads"));
  loadScene("second", R"({"objects": [{"name": "new"}]})");

  std::vector<GameObject*> roots = engine.world().roots();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->name(), "ads");
  EXPECT_EQ(roots[1]->name(), "new");
}

TEST_F(SceneLoadTest, EachLoadNamesTheAssetsItUsesEvenWhenFoundBefore) {
  loadScene("first", R"({"objects": [{"name": "a", "components": [{"type": "Launcher",
      "sprite": "balls/ball0", "clip": "audio/whoosh"}]}]})");
  loadScene("second", R"({"objects": [{"name": "a", "components": [{"type": "Launcher",
      "sprite": "balls/ball0"}]}]})");
  // The list covers the second load alone: ball0 is in it although the first load had already
  // found it, and whoosh, used only by the first, is not.
  SceneAssets assets = scenes().assetsOfLastLoad();
  EXPECT_EQ(assets.sprites, std::vector<std::string>{"balls/ball0"});
  EXPECT_TRUE(assets.clips.empty());
  // Written without loadScene, which would let the SceneError escape; loadError catches it and
  // returns its text.
  write("scenes/third.json", R"({"objects": [{"name": "a", "components": [{"type": "Launcher",
      "clip": "balls/ball0"}]}]})");
  EXPECT_NE(loadError("third"), "loaded") << "a name found as a sprite is not thereby an audio clip";
}

TEST_F(SceneLoadTest, IndexListsTheScenesInBuildOrder) {
  // This must come before the first call of scenes(), which reads the index as it makes the
  // library; later changes to the file would not be seen.
  write("scenes/index.json", R"({"scenes": ["menu", "1", "2"]})");
  EXPECT_EQ(scenes().sceneNames(), (std::vector<std::string>{"menu", "1", "2"}));
}

TEST_F(SceneLoadTest, ABadIndexIsAnError) {
  struct Case {
    std::string index;
    std::string error;
  };
  // The number in "/scenes/1" counts from zero, so it points at the second entry, the one at
  // fault. For a repeated name that is the repeat, not the first use.
  for (const Case& c :
       {Case{R"({"levels": []})", "content/scenes/index.json: needs \"scenes\": a list of scene names"},
        Case{R"({"scenes": ["1", 2]})", "content/scenes/index.json: /scenes/1: expected a text"},
        Case{R"({"scenes": ["1", "1"]})", "content/scenes/index.json: /scenes/1: scene '1' is listed twice"}}) {
    write("scenes/index.json", c.index);
    try {
      // A new library for each case, since the fixture's scenes() would keep the first one made.
      // The constructor reads the index, so the error is thrown right here.
      SceneLibrary(content, engine.registry());
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "loaded " << c.index;
    } catch (const SceneError& error) {
      // The whole text is compared, and its path starts at the content folder's own name, without
      // the temporary directory above it.
      EXPECT_EQ(error.what(), c.error);
    }
  }
}

}  // namespace
}  // namespace sg::testing
