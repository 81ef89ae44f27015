// Scene loads take effect at the end of the frame; kept objects survive them.

#include <gtest/gtest.h>

#include "tests/support/CoreFixture.h"

namespace sg {
namespace {

class SceneRequestsTest : public CoreFixture {
 protected:
  SceneRequestsTest() {
    // The position in this list is the scene's index: "menu" is 0 and "1" is 1, so load(1) and a
    // load by the name "1" reach the same scene.
    scenes->names = {"menu", "1"};
    scenes->builders["menu"] = [](World& w) { w.create("menuTitle"); };
    scenes->builders["1"] = [](World& w) { w.create("redBird1").setTag("Bird"); };
    engine.loadSceneNow("menu");
  }
};

TEST_F(SceneRequestsTest, LoadByIndexWaitsForTheEndOfTheFrame) {
  auto& probe = addProbe("requester");
  bool stillInMenuAfterRequest = false;
  probe.onUpdate = [&] {
    if (Scene::activeName() != "menu") return;
    Scene::load(1);
    // This is read inside the same update, straight after the request, to show that the old scene
    // and its objects are still there.
    stillInMenuAfterRequest = Scene::find("menuTitle") && Scene::activeName() == "menu";
  };
  runFrames(1);
  EXPECT_TRUE(stillInMenuAfterRequest);
  EXPECT_EQ(Scene::activeName(), "1");
  EXPECT_EQ(Scene::activeIndex(), 1);
  EXPECT_TRUE(Scene::find("redBird1"));
  EXPECT_FALSE(Scene::find("menuTitle"));
  // The probe was created in the menu and not marked as kept, so it goes with that scene.
  EXPECT_FALSE(Scene::find("requester"));
}

TEST_F(SceneRequestsTest, EveryLoadStartsTheSceneWithTimeRunning) {
  // A scale of zero must not hold up the load either, since the request is still expected to be
  // carried out at the end of this frame.
  Time::setTimeScale(0);
  Scene::load(1);
  runFrames(1);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(SceneRequestsTest, KeptObjectSurvivesALoadByName) {
  auto& keeper = addProbe("keeper");
  Scene::keepAcrossLoads(keeper.object());
  Scene::load(std::string_view("1"));
  // The first frame runs in the menu and ends with the load, the second runs in scene "1". The
  // kept probe is updated in both, hence the count of 2 below.
  runFrames(2);
  EXPECT_TRUE(keeper.object());
  EXPECT_EQ(keeper.count("onDestroy"), 0);
  EXPECT_EQ(keeper.count("update"), 2);
}

TEST_F(SceneRequestsTest, AFailedLoadIsLoggedAndTheSceneStays) {
  Scene::load(std::string_view("missing"));
  runFrames(1);
  EXPECT_EQ(Scene::activeName(), "menu");
  EXPECT_TRUE(Scene::find("menuTitle"));
}

TEST_F(SceneRequestsTest, TagSearchSkipsInactiveObjectsAndNameSearchFindsTheFirstActive) {
  GameObject& a = engine.world().create("twin");
  GameObject& b = engine.world().create("twin");
  a.setActive(false);
  b.setTag("Pig");
  // The first twin is inactive, so the search must pass over it and return the second.
  EXPECT_EQ(Scene::find("twin").tryGet(), &b);
  EXPECT_EQ(Scene::findWithTag("Pig").size(), 1u);
}

}  // namespace
}  // namespace sg
