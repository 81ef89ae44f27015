// The state dump: its exact shape, every field including runtime ones, and byte-equal equal runs.

#include <gtest/gtest.h>

#include "engine/scene/StateDump.h"
#include "tests/engine/scene/SceneFixture.h"

namespace sg::testing {
namespace {

using StateDumpTest = SceneFixture;

// Each test loads a scene from JSON text, changes a component or two through the fixture, and
// looks at the string dumpFrame returns for the world, a frame number and some log lines. The
// first compares the whole string, the second searches it for single fields, and the third
// compares two runs. Since everything is compared as text, a different key order or number format
// breaks these tests even when the values are right.
TEST_F(StateDumpTest, WritesOneLineInAFixedShape) {
  loadScene("s", R"({"objects": [{"name": "rack", "tag": "Box", "position": [0.1, 0.333333],
      "components": [{"type": "Holder", "slot": 2}],
      "children": [{"name": "off", "active": false, "rotation": -0.0}]}]})");
  component<Holder>("rack").setEnabled(false);

  // Numbers are cut to five significant digits: 0.333333 becomes 0.33333, a whole value keeps its
  // ".0" and -0.0 loses its sign. "rack/off" has no position in the scene yet shows its parent's,
  // so the dumped position is the world one.
  EXPECT_EQ(dumpFrame(engine.world(), 7, {"hello", "wor\"ld"}),
            R"({"frame":7,"objects":[)"
            R"({"path":"rack","name":"rack","tag":"Box","layer":"Default","activeSelf":true,"activeInHierarchy":true,)"
            R"("position":[0.1,0.33333,0.0],"rotation":0.0,)"
            R"("components":[{"type":"Holder","enabled":false,"fields":{"slot":2}}]},)"
            R"({"path":"rack/off","name":"off","tag":"Untagged","layer":"Default","activeSelf":false,)"
            R"("activeInHierarchy":false,"position":[0.1,0.33333,0.0],"rotation":0.0,"components":[]}],)"
            R"("log":["hello","wor\"ld"]})");
}

TEST_F(StateDumpTest, ShowsEveryFieldWithRefsAsPaths) {
  loadScene("s", R"({"objects": [{"name": "a", "components": [
      {"type": "Launcher", "mode": "Pulling", "target": "b/c", "holder": "b", "tint": [1, 0, 0]},
      {"type": "Clicker", "onClick": [{"target": "a", "component": "Launcher", "operation": "fire"}]}]},
    {"name": "b", "components": [{"type": "Holder"}], "children": [{"name": "c"}]}]})");
  component<Launcher>("a").counter = 9;

  std::string dump = dumpFrame(engine.world(), 0, {});
  // A tint given as three numbers comes out with a fourth, 1.0, and a binding without an argument
  // prints null.
  for (const char* expected :
       {R"("mode":"Pulling")", R"("target":"b/c")", R"("holder":{"object":"b","type":"Holder"})",
        R"("tint":[1.0,0.0,0.0,1.0])", R"("counter":9)", R"("sprite":"")", R"("path":[])",
        R"("onClick":[{"target":"a","component":"Launcher","operation":"fire","argument":null}])"}) {
    EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\n" << dump;
  }
  // "c" is a child of "b" and goes with it, so one call empties both references, which then print
  // as null.
  engine.world().destroyNow(*find("b"));
  EXPECT_NE(dumpFrame(engine.world(), 0, {}).find(R"("target":null,"holder":null)"), std::string::npos);
}

TEST_F(StateDumpTest, EqualRunsGiveEqualText) {
  const std::string scene = R"({"objects": [{"name": "a", "position": [0.123456789, 1e-7], "rotation": 33.3333,
      "components": [{"type": "Launcher", "ThrowSpeed": 0.7, "aim": [3.14159265, 2.71828]}]}]})";
  // Both runs share one engine, so equal text also means that neither the scene's name nor
  // anything left by the first load reaches the dump.
  auto dumpOfARun = [&](const std::string& name) {
    loadScene(name, scene);
    return dumpFrame(engine.world(), 1, {"line"});
  };
  std::string first = dumpOfARun("one");
  EXPECT_EQ(dumpOfARun("two"), first);
  EXPECT_NE(first.find(R"("aim":[3.1416,2.7183])"), std::string::npos) << first;
}

}  // namespace
}  // namespace sg::testing
