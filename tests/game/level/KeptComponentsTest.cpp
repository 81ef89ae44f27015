// A kept lookup gives what the object at each place has now, whatever changed since the last ask.

#include "game/level/KeptComponents.h"
#include "game/platform/audio.h"
#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

// Asks one lookup about changing objects at two place numbers; every answer must match the object
// passed in, not what that place gave before.
class KeptComponentsTest : public GameFixture {};

TEST_F(KeptComponentsTest, FollowsTheObjectAtEachPlaceAndWhatItGains) {
  load("1");
  KeptComponents<AudioSource> kept;
  Ref<GameObject> first = Scene::createObject("first"), second = Scene::createObject("second");
  Ref<AudioSource> firstSound = first->addComponent<AudioSource>(), secondSound = second->addComponent<AudioSource>();
  EXPECT_EQ(kept.of(0, *first), firstSound);
  // Place 0 last answered for the first object, so the place number alone cannot decide the
  // result.
  EXPECT_EQ(kept.of(0, *second), secondSound) << "another object at the same place";

  Ref<GameObject> silent = Scene::createObject("silent");
  // An empty answer must not stick: the same place and object are asked again once the sound is
  // added.
  EXPECT_FALSE(kept.of(1, *silent));
  Ref<AudioSource> gained = silent->addComponent<AudioSource>();
  EXPECT_EQ(kept.of(1, *silent), gained) << "a component added to an object that had none";

  Scene::destroy(second);
  // Runs a frame after the removal, before the replacement is made and asked for at place 0.
  frames(1);
  Ref<GameObject> remade = Scene::createObject("remade");
  Ref<AudioSource> remadeSound = remade->addComponent<AudioSource>();
  EXPECT_EQ(kept.of(0, *remade), remadeSound) << "an object made after the kept one was removed";
}

}  // namespace
}  // namespace sg
