// Baking fragments into a scene file and reading them back: the file keeps everything else as it
// was, the loader finds every baked piece by path, and the baked object breaks into them.

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/ObjectPath.h"
#include "engine/services/FragmentBaker.h"
#include "game/world/LevelEditor.h"
#include "tests/game/world/WorldFixture.h"

namespace sg {
namespace {

// Writes a small scene and a template to the content folder, then bakes, removes and reloads
// fragments through the real loader. Each withBaker() call acts as one complete tool run: seed,
// load, work on the world and the file together, save. Tests chain such runs and compare either
// the reloaded objects or the text of the file, so what one run saves is the input of the next.
// The level-editor flag is shared by the whole program, so it is switched on for the fixture's
// lifetime and off again afterwards.
class FragmentBakeTest : public WorldFixture {
 protected:
  FragmentBakeTest() {
    LevelEditor::setRunning(true);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it. The scene entry using this template has no name of its own, so the
    // path "Bottle" depends on the name given here.
    std::ofstream(content() / "templates/world_test_bottle.json") << R"({"name": "Bottle", "tag": "Pig",
      "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.36, 0.96]},
                     {"type": "SpriteRenderer", "sprite": "bottles/green"},
                     {"type": "Explodable", "extraPoints": 3}]})";
    std::ofstream(sceneFile()) << R"({
  "resources": {"EmptyObj": "templates/empty.json"},
  "objects": [
    {"name": "Ground", "tag": "Ground", "position": [0, -0.5], "components": [{"type": "BoxCollider2D", "size": [20, 1]}]},
    {"name": "Tower", "children": [
      {"name": "Plank", "position": [1, 2], "rotation": 10,
       "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [1, 0.5]},
                      {"type": "SpriteRenderer", "sprite": "bricks/wood_long"},
                      {"type": "Explodable", "extraPoints": 6, "shatterType": "Voronoi"}]}]},
    {"template": "templates/world_test_bottle.json", "position": [3, 0.5]}
  ]
})";
  }
  ~FragmentBakeTest() override { LevelEditor::setRunning(false); }

  std::filesystem::path sceneFile() const { return content() / "scenes/bake.json"; }
  std::string fileText() const {
    std::ostringstream text;
    text << std::ifstream(sceneFile()).rdbuf();
    return text.str();
  }
  // Tells the baker how to read, make and delete fragments, and which two fields of the component
  // hold them in the file. The casts are unchecked, so these functions must be given components of
  // the type named first.
  static BakeOperations explodableOperations() {
    return {"Explodable",
            [](Component& c) { return static_cast<Explodable&>(c).fragments; },
            [](Component& c) { static_cast<Explodable&>(c).fragmentInEditor(); },
            [](Component& c) { static_cast<Explodable&>(c).deleteFragments(); },
            {"fragments", "polygons"}};
  }
  /// Loads the scene and runs `work` on a baker over it, then saves the file, as one tool run does.
  template <class Work>
  void withBaker(Work work) {
    // Seeded anew for each run, so the random cuts depend on the scene and not on what earlier
    // runs drew.
    engine.random().seed(1);
    engine.loadSceneNow("bake");
    FragmentSceneFile file(sceneFile(), content());
    FragmentBaker baker(engine.world(), file, explodableOperations());
    work(baker);
    // Nothing reaches the disk before this point; if the work throws out of the run, the scene
    // file keeps its old contents.
    file.save();
  }
  Explodable& explodableAt(const std::string& path) {
    return *findObjectByPath(engine.world(), path)->getComponent<Explodable>();
  }
};

TEST_F(FragmentBakeTest, EveryExplodableTheFileListsIsATarget) {
  withBaker([](FragmentBaker& baker) {
    EXPECT_EQ(baker.targets(), (std::vector<std::string>{"Tower/Plank", "Bottle"}));
  });
}

TEST_F(FragmentBakeTest, BakedFragmentsLoadBackAsInactiveChildrenAndBreakOut) {
  std::size_t baked = 0;
  withBaker([&](FragmentBaker& baker) {
    for (const std::string& path : baker.targets()) baker.bake(path);
    baked = explodableAt("Tower/Plank").fragments.size();
    EXPECT_EQ(baker.targets().size(), 2u) << "baked pieces are not targets themselves";
  });
  ASSERT_GT(baked, 1u);

  engine.loadSceneNow("bake");
  Explodable& plank = explodableAt("Tower/Plank");
  ASSERT_EQ(plank.fragments.size(), baked);
  std::set<GameObject*> distinct;
  for (const Ref<GameObject>& f : plank.fragments) {
    ASSERT_TRUE(f);
    distinct.insert(&*f);
    EXPECT_EQ(f->parent(), plank.object());
    EXPECT_FALSE(f->activeSelf());
    EXPECT_TRUE(f->getComponent<MeshRenderer>());
    EXPECT_TRUE(f->getComponent<PolygonCollider2D>());
  }
  EXPECT_EQ(distinct.size(), baked) << "each path names its own piece";
  EXPECT_EQ(plank.polygons.size(), baked);
  EXPECT_FALSE(explodableAt("Bottle").fragments.empty()) << "an object made from a template keeps its pieces too";

  // Copied because plank is destroyed with its object at the end of the frame stepped below, while
  // its pieces live on under the holder.
  std::vector<Ref<GameObject>> pieces = plank.fragments;
  plank.explode();
  frames(1);
  for (const Ref<GameObject>& f : pieces) EXPECT_TRUE(f->activeInHierarchy());
}

TEST_F(FragmentBakeTest, TheFileChangesOnlyWhereThePiecesGo) {
  withBaker([](FragmentBaker& baker) { baker.bake("Tower/Plank"); });
  std::string text = fileText();
  EXPECT_NE(text.find("\"name\": \"Plank piece 1\""), std::string::npos);
  EXPECT_NE(text.find("\"fragments\": [\n"), std::string::npos) << "pretty-printed";
  EXPECT_LT(text.find("\"Ground\""), text.find("\"Tower\"")) << "order kept";
  EXPECT_EQ(text.find("Bottle piece"), std::string::npos) << "only the object asked for";
  // Walks over each run of digits and points in the text. A run ends at any other character, so a
  // sign or an exponent is not counted with the digits before it.
  for (std::size_t at = text.find_first_of("0123456789"); at != std::string::npos;
       at = text.find_first_of("0123456789", at)) {
    std::size_t end = text.find_first_not_of("0123456789.", at);
    std::string digits = text.substr(at, end - at);
    std::erase(digits, '.');
    // Counts significant digits by dropping leading zeros: "0.5" becomes "05", its first nonzero
    // digit is at 1, and 2 - 1 leaves 1. For a plain "0" the search finds nothing, min() turns
    // that into the length, and the count is 0.
    ASSERT_LE(digits.size() - std::min(digits.size(), digits.find_first_not_of('0')), 7u)
        << "numbers are rounded: " << text.substr(at, end - at);
    at = end;
  }
}

TEST_F(FragmentBakeTest, BakingIsReproducibleAndDeletingTakesThePiecesOut) {
  withBaker([](FragmentBaker& baker) { baker.bake("Tower/Plank"); });
  std::string once = fileText();
  // The second run loads a file that already holds pieces, so equal text means they were replaced
  // and not added to.
  withBaker([](FragmentBaker& baker) { baker.bake("Tower/Plank"); });
  EXPECT_EQ(fileText(), once) << "the same seed bakes the same pieces, replacing the old ones";

  withBaker([](FragmentBaker& baker) { baker.remove("Tower/Plank"); });
  engine.loadSceneNow("bake");
  EXPECT_TRUE(explodableAt("Tower/Plank").fragments.empty());
  EXPECT_EQ(findObjectByPath(engine.world(), "Tower/Plank")->childCount(), 0);
  EXPECT_EQ(fileText().find("piece"), std::string::npos);
}

TEST_F(FragmentBakeTest, DeletingABakeGivesBackTheFileAsItWas) {
  // A run that does nothing still saves, which puts the handwritten scene into the writer's own
  // layout. Later comparisons then show differences in content and not in spacing.
  withBaker([](FragmentBaker&) {});
  std::string before = fileText();
  for (const char* path : {"Bottle", "Tower/Plank"}) {
    withBaker([&](FragmentBaker& baker) { baker.bake(path); });
    // Removal is a separate run, so it has to work on pieces read back from the file and not on
    // ones still in memory from baking.
    withBaker([&](FragmentBaker& baker) { baker.remove(path); });
    EXPECT_EQ(fileText(), before) << path << ": no empty lists or components are left behind";
  }
}

TEST_F(FragmentBakeTest, AnObjectTheFileDoesNotListIsAClearError) {
  withBaker([](FragmentBaker& baker) {
    EXPECT_THROW(baker.bake("Tower/Nothing"), std::runtime_error);
    EXPECT_THROW(baker.bake("Ground"), std::runtime_error) << "no Explodable";
  });
}

}  // namespace
}  // namespace sg
