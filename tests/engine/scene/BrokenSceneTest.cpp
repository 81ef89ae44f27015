// Every kind of bad scene input gets its one exact message, and a failed load leaves the world as it was.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/engine/scene/SceneFixture.h"

namespace sg::testing {
namespace {

// Runs a table of faulty scenes through one parameterised test: each row is written to a content
// folder of its own, loaded on top of a good scene, and its error text compared whole. Small
// builders wrap a faulty fragment in a valid scene, and the path constants spell where that
// fragment ends up, so builders and constants have to change together. Three plain tests at the
// end cover the deepest nesting allowed, a scene file that does not exist and a link that leads
// out of the content folder.
struct BrokenScene {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest demands.
  std::string title;
  std::string scene;  // the text of scenes/broken.json
  // Compared as a whole with what() of the SceneError, file name and JSON path included.
  std::string error;
  // Keyed by path relative to the content folder; the default lets a row that needs no further
  // files leave this out.
  std::map<std::string, std::string> files = {};  // further content files
};

// One object "a" carrying `component`, plus a plain object "Plain" for refs to point at.
std::string withComponent(const std::string& component) {
  // The component has to stay first in the first object, because kAt spells exactly that path.
  return R"({"objects": [{"name": "a", "components": [)" + component + R"(]}, {"name": "Plain"}]})";
}

// A Clicker on "a" with one binding of target "a" and the given further members.
std::string withBinding(const std::string& members) {
  // The members follow a comma, so an empty text would leave a trailing comma and fail as a syntax
  // error instead of the intended fault.
  return withComponent(R"({"type": "Clicker", "onClick": [{"target": "a", )" + members + "}]}");
}

// Ends in a slash, ready for a field name; a fault of the component as a whole, as in MissingType,
// has no such slash and spells its path out.
const std::string kAt = "content/scenes/broken.json: /objects/0/components/0/";
// Begins with a space because it follows the offending number as the message prints it, such as
// -200000 or 1e+20.
const std::string kOutOfRange = " is out of range (-100000 to 100000)";

// `depth` objects, each the only child of the one before.
std::string nested(int depth) {
  // Both loops start at 1 because the innermost {} is itself a level: a depth of 3 opens two
  // "children" lists, puts {} in the second and closes both. The depth must be at least 1, as 0
  // also yields one object.
  std::string text = R"({"objects": [)";
  for (int i = 1; i < depth; ++i) text += R"({"children": [)";
  text += "{}";
  for (int i = 1; i < depth; ++i) text += "]}";
  return text + "]}";
}

// The JSON path of the innermost object that nested(depth) makes; a depth of 3 gives
// /objects/0/children/0/children/0. For 65 it names the first object past the limit, which is
// where the error must point.
std::string pathOfNested(int depth) {
  std::string path = "/objects/0";
  for (int i = 1; i < depth; ++i) path += "/children/0";
  return path;
}

// Rows run from text that does not parse, through bad numbers, field values, refs and bindings, to
// unknown keys, includes, templates, overrides and resources. The path in a message names the file
// where the bad value is written: FaultInsideInclude blames templates/part.json, while
// FaultInTemplateOverride blames broken.json, because the template itself is sound and the
// override is not.
std::vector<BrokenScene> brokenScenes() {
  // Columns in syntax errors count from 1: in BadJson the stray brace is the 27th character. Path
  // indices count from 0, so points/2/1 in PolygonBeyondPhysics is the y of the third point.
  // IntOutOfRange uses 3000000000, which is above the 2147483647 a 32-bit int can hold. In
  // IncludeCycle the scene is not part of the loop itself, yet the chain starts with it and ends
  // at the file met for the second time, and the error is placed in b.json, whose include closes
  // the loop.
  return {
      {"BadJson", R"({"objects": [{"name": "a",}]})",
       "content/scenes/broken.json: line 1, column 27: syntax error while parsing object key - unexpected '}'; "
       "expected string literal"},
      {"NumberTooLarge", R"({"objects": [{"name": "a", "position": [1e999, 0]}]})",
       "content/scenes/broken.json: line 1, column 41: number 1e999 is too large"},
      {"PositionBeyondPhysics", R"({"objects": [{"name": "a", "position": [0, -2e5]}]})",
       "content/scenes/broken.json: /objects/0/position/1: -200000" + kOutOfRange},
      {"ScaleBeyondPhysics", R"({"objects": [{"name": "a", "scale": [1e20, 1]}]})",
       "content/scenes/broken.json: /objects/0/scale/0: 1e+20" + kOutOfRange},
      {"BoxBeyondPhysics", withComponent(R"({"type": "BoxCollider2D", "size": [1, 1e20]})"),
       kAt + "size/1: 1e+20" + kOutOfRange},
      {"CircleBeyondPhysics", withComponent(R"({"type": "CircleCollider2D", "radius": 1e30})"),
       kAt + "radius: 1e+30" + kOutOfRange},
      {"PolygonBeyondPhysics",
       R"({"objects": [{"template": "templates/wedge.json", "components": [{"type": "PolygonCollider2D", )"
       R"("points": [[0, 0], [1, 0], [0, 1e19]]}]}]})",
       kAt + "points/2/1: 1e+19" + kOutOfRange,
       {{"templates/wedge.json", R"({"components": [{"type": "PolygonCollider2D", "offset": [0, 1]}]})"}}},
      {"NestingTooDeep", nested(65),
       "content/scenes/broken.json: " + pathOfNested(65) + ": objects nest more than 64 levels deep"},
      {"UnknownType", withComponent(R"({"type": "Nope"})"), kAt + "type: unknown component type 'Nope'"},
      {"MissingType", withComponent(R"({"ThrowSpeed": 2})"),
       "content/scenes/broken.json: /objects/0/components/0: a component needs a \"type\""},
      {"UnknownField", withComponent(R"({"type": "Launcher", "Speed": 2})"),
       kAt + "Speed: Launcher has no field 'Speed'"},
      {"FloatGivenText", withComponent(R"({"type": "Launcher", "ThrowSpeed": "fast"})"),
       kAt + "ThrowSpeed: expected a number"},
      {"IntGivenFraction", withComponent(R"({"type": "Launcher", "shots": 2.5})"),
       kAt + "shots: expected a whole number"},
      {"IntOutOfRange", withComponent(R"({"type": "Launcher", "shots": 3000000000})"),
       kAt + "shots: whole number out of range"},
      {"BoolGivenNumber", withComponent(R"({"type": "Launcher", "armed": 1})"), kAt + "armed: expected true or false"},
      {"Vec2TooShort", withComponent(R"({"type": "Launcher", "aim": [1]})"), kAt + "aim: expected [x, y]"},
      {"Vec2ElementText", withComponent(R"({"type": "Launcher", "aim": [1, "up"]})"), kAt + "aim/1: expected a number"},
      {"Vec3TooLong", withComponent(R"({"type": "Launcher", "home": [1, 2, 3, 4]})"),
       kAt + "home: expected [x, y] or [x, y, z]"},
      {"ColorBadHex", withComponent(R"({"type": "Launcher", "tint": "#12345"})"),
       kAt + "tint: expected [r, g, b], [r, g, b, a] or \"#rrggbb\""},
      {"ColorOutOfRange", withComponent(R"({"type": "Launcher", "tint": [1, 2, 0]})"),
       kAt + "tint/1: color components run from 0 to 1"},
      {"RuntimeFieldSet", withComponent(R"({"type": "Launcher", "counter": 3})"),
       kAt + "counter: runtime field, not settable"},
      {"BadEnumName", withComponent(R"({"type": "Launcher", "mode": "Sleeping"})"),
       kAt + "mode: expected one of Idle, Pulling, Flying"},
      {"MissingSprite", withComponent(R"({"type": "Launcher", "sprite": "balls/none"})"),
       kAt + "sprite: no sprite 'balls/none' (content/balls/none.svg or .png, content/sprites/balls/none.svg or .png)"},
      {"MissingClip", withComponent(R"({"type": "Launcher", "clip": "audio/none"})"),
       kAt + "clip: no audio clip 'audio/none' (content/audio/none.wav or .ogg)"},
      {"AssetEscapesContent", withComponent(R"({"type": "Launcher", "sprite": "../../secret"})"),
       kAt + "sprite: path '../../secret' leaves the content folder"},
      {"UnresolvedObjectRef", withComponent(R"({"type": "Launcher", "target": "Plain/Child"})"),
       kAt + "target: no object at 'Plain/Child'"},
      {"UnresolvedComponentRef", withComponent(R"({"type": "Launcher", "holder": "Plain"})"),
       kAt + "holder: 'Plain' has no Holder"},
      {"BindingUnknownOperation", withBinding(R"("component": "Launcher", "operation": "fly")"),
       kAt + "onClick/0/operation: Launcher has no operation 'fly'"},
      {"BindingUnknownComponent", withBinding(R"("component": "Ghost", "operation": "fire")"),
       kAt + "onClick/0/component: unknown component type 'Ghost'"},
      {"BindingMissingArgument", withBinding(R"("component": "Launcher", "operation": "fireAt")"),
       kAt + "onClick/0: Launcher.fireAt needs an \"argument\""},
      {"BindingUnwantedArgument", withBinding(R"("component": "Launcher", "operation": "fire", "argument": 3)"),
       kAt + "onClick/0/argument: Launcher.fire takes no argument"},
      {"UnknownStructureMember", withComponent(R"({"type": "Clicker", "keys": [{"time": 1, "colour": 2}]})"),
       kAt + "keys/0/colour: unknown member (expected time, scale, rotation, alpha)"},
      {"UnknownObjectKey", R"({"objects": [{"name": "a", "colour": "red"}]})",
       "content/scenes/broken.json: /objects/0/colour: unknown key (expected name, tag, layer, active, "
       "position, rotation, scale, components, children, template)"},
      {"UnknownSceneKey", R"({"object": []})",
       "content/scenes/broken.json: /object: unknown key (expected include, objects, resources)"},
      {"MissingInclude", R"({"include": ["templates/nope.json"]})",
       "content/scenes/broken.json: /include/0: no file content/templates/nope.json"},
      {"IncludeClimbsOut", R"({"include": ["../outside.json"]})",
       "content/scenes/broken.json: /include/0: path '../outside.json' leaves the content folder"},
      {"IncludeAbsolute", R"({"include": ["/etc/hostname"]})",
       "content/scenes/broken.json: /include/0: path '/etc/hostname' leaves the content folder"},
      {"FaultInsideInclude",
       R"({"include": ["templates/part.json"]})",
       "content/templates/part.json: /objects/0/components/0/ThrowSpeed: expected a number",
       {{"templates/part.json", R"({"objects": [{"components": [{"type": "Launcher", "ThrowSpeed": true}]}]})"}}},
      {"FaultInTemplateOverride",
       R"({"objects": [{"template": "templates/one.json", "components": [{"type": "Launcher", "shots": "x"}]}]})",
       kAt + "shots: expected a whole number",
       {{"templates/one.json", R"({"name": "one", "components": [{"type": "Launcher"}]})"}}},
      {"IncludeCycle",
       R"({"include": ["templates/a.json"]})",
       "content/templates/b.json: /include/0: files name each other in a cycle: scenes/broken.json -> "
       "templates/a.json -> templates/b.json -> templates/a.json",
       {{"templates/a.json", R"({"include": ["templates/b.json"]})"},
        {"templates/b.json", R"({"include": ["templates/a.json"]})"}}},
      {"TemplateOfManyObjects",
       R"({"objects": [{"template": "templates/part.json"}]})",
       "content/scenes/broken.json: /objects/0/template: content/templates/part.json is a scene part; a "
       "template here must be one object",
       {{"templates/part.json", R"({"objects": [{"name": "x"}, {"name": "y"}]})"}}},
      {"OverrideOfNoObject", R"({"objects": [{"name": "Camera"}, {"override": "Camera/Lens", "position": [1, 2]}]})",
       "content/scenes/broken.json: /objects/1/override: no object at 'Camera/Lens' to override (an include or "
       "an earlier entry must bring it)"},
      {"OverrideWithATemplate", R"({"objects": [{"name": "a"}, {"override": "a", "template": "templates/one.json"}]})",
       "content/scenes/broken.json: /objects/1/template: unknown key (expected override, name, tag, layer, active, "
       "position, rotation, scale, components, children)"},
      {"ResourceWithBadField",
       R"({"resources": {"Ball": "templates/ball.json"}})",
       "content/templates/ball.json: /components/0/mode: expected a whole number",
       {{"templates/ball.json", R"({"components": [{"type": "Launcher", "mode": 1.5}]})"}}},
  };
}

// SceneFixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BrokenSceneTest : public SceneFixture, public ::testing::WithParamInterface<BrokenScene> {};

TEST_P(BrokenSceneTest, FailsWithItsMessageAndLeavesTheWorldAsItWas) {
  // Gives the failed load something to damage; the child lets the comparison below cover the tree
  // and not just the top level.
  loadScene("good", R"({"objects": [{"name": "kept", "children": [{"name": "child"}]}]})");
  // A copy of the pointers, so the later comparison asks for the same objects in the same order,
  // not merely for equal names.
  const std::vector<GameObject*> before = engine.world().objects();
  for (const auto& [file, text] : GetParam().files) write(file, text);
  write("scenes/broken.json", GetParam().scene);

  // loadError returns "loaded" when nothing is thrown, so a faulty scene that gets accepted shows
  // up as a mismatch here.
  EXPECT_EQ(loadError("broken"), GetParam().error);
  EXPECT_EQ(engine.world().objects(), before);
  EXPECT_EQ(before.front()->name(), "kept");
  EXPECT_EQ(before.front()->child(0)->name(), "child");
}

// Names each case by its title instead of GoogleTest's default running index, so adding a row does
// not rename the others.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenSceneTest, ::testing::ValuesIn(brokenScenes()),
                         [](const auto& info) { return info.param.title; });

using BrokenSceneFileTest = SceneFixture;

// The deepest nesting allowed; together with NestingTooDeep, which uses 65, it pins the limit from
// both sides. The world's object list counts nested objects too, hence 64 and not 1.
TEST_F(BrokenSceneFileTest, SixtyFourNestedObjectsLoad) {
  loadScene("deep", nested(64));
  EXPECT_EQ(engine.world().objects().size(), 64u);
}

// The fixture has already written a valid index, so the library itself opens and the error comes
// from the scene file.
TEST_F(BrokenSceneFileTest, MissingSceneFileIsNamed) {
  EXPECT_EQ(loadError("missing"), "content/scenes/missing.json: no such file");
}

// The include path has no ".." and is not absolute, so its text alone looks harmless; the refusal
// has to come from where the link leads.
TEST_F(BrokenSceneFileTest, ALinkOutOfTheContentFolderIsRefused) {
  TemporaryDirectory outside;
  // The target exists and is a valid scene part, so neither a missing file nor bad content can be
  // the reason for the error.
  std::ofstream(outside.path() / "part.json") << R"({"objects": []})";
  // Creating a link does not create its parent folders, so templates has to exist first.
  std::filesystem::create_directories(content / "templates");
  std::filesystem::create_directory_symlink(outside.path(), content / "templates" / "elsewhere");
  write("scenes/broken.json", R"({"include": ["templates/elsewhere/part.json"]})");

  EXPECT_EQ(loadError("broken"),
            "content/scenes/broken.json: /include/0: path 'templates/elsewhere/part.json' leaves the content folder");
}

}  // namespace
}  // namespace sg::testing
