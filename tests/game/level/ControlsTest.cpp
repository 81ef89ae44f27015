// Pause and resume, the sound and music switches, and the interface scale.

#include "game/level/SwitchLooks.h"
#include "game/platform/audio.h"
#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

// The tests work a level through its buttons and the pointer, then read back the game state, the
// saved values, the switch pictures and the music. This prefix leads to the pause card, where the
// resume button and the four switch buttons sit. Values that start-up must see are set after the
// load and before the first frame; a press made later acts on a level that is already running.
constexpr const char* Card = "Canvas/PausePanel/Card/";

class ControlsTest : public GameFixture {
 protected:
  Ref<GameObject> button(const char* name) const { return object(std::string(Card) + name); }
  /// Which of the four pictures of a switch show: off button's child 0 and 1, on button's child 0 and 1.
  std::vector<bool> look(const char* off, const char* on) const {
    return {button(off)->child(0)->activeSelf(), button(off)->child(1)->activeSelf(),
            button(on)->child(0)->activeSelf(), button(on)->child(1)->activeSelf()};
  }
  // With a switch on, the off button shows its child 1 and the on button its child 0. The off look
  // is the exact opposite in all four places, so a half-finished change matches neither.
  const std::vector<bool> onLook{false, true, true, false};
  const std::vector<bool> offLook{true, false, false, true};
};

TEST_F(ControlsTest, TheFirstBirdWaitsUntilHalfASecondAfterTheResume) {
  load("1");
  frames(1);
  press("Canvas/PauseButton");
  EXPECT_TRUE(level().isGamePaused);
  EXPECT_TRUE(object("Canvas/PausePanel")->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0);
  tap({0, 0});
  EXPECT_EQ(GameManager::CurrentGameState, GameState::Start);
  press(std::string(Card) + "ResumeButton");
  EXPECT_FALSE(object("Canvas/PausePanel")->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);
  // Time runs again at once, but isGamePaused stays set for half a second. The tap at 0.3 s is
  // therefore ignored, and the further 0.2 s brings the total to 0.5 s, when the flag clears and
  // the next tap counts.
  seconds(0.3f);
  tap({0, 0});
  EXPECT_TRUE(level().isGamePaused);
  EXPECT_EQ(GameManager::CurrentGameState, GameState::Start);
  seconds(0.2f);
  EXPECT_FALSE(level().isGamePaused);
  tap({0, 0});
  EXPECT_EQ(GameManager::CurrentGameState, GameState::BirdMovingToSlingshot);
}

TEST_F(ControlsTest, TheSlingshotIgnoresThePointerWhileThePausePanelShows) {
  load("1");
  frames(1);
  bringFirstBird();
  Vec3 waiting = slingshot().BirdToThrow->position();
  // The panel is shown directly, without the pause button, so the result depends on the panel
  // alone and not on what the button's handler does besides.
  object("Canvas/PausePanel")->setActive(true);
  pullTo({-9.5f, -2.5f});
  EXPECT_EQ(slingshot().BirdToThrow->position(), waiting);
  EXPECT_EQ(slingshot().slingshotState, SlingshotState::Idle);
}

TEST_F(ControlsTest, TappingThePauseButtonNeitherStartsTheLevelNorPullsTheBird) {
  load("1");
  frames(1);
  Vec2 pauseButton = screenCentreOf(*object("Canvas/PauseButton"));
  // A real pointer press at the button's screen position reaches the game's own pointer handling
  // as well as the button, which is what could wrongly start the level.
  pointer->pressAtScreen(pauseButton);
  frames(1);
  pointer->release();
  frames(1);
  EXPECT_TRUE(level().isGamePaused);
  EXPECT_EQ(GameManager::CurrentGameState, GameState::Start);
  press(std::string(Card) + "ResumeButton");
  // Waits beyond the half second after a resume, or the tap that brings the first bird would be
  // ignored.
  seconds(0.6f);
  bringFirstBird();
  Vec3 waiting = slingshot().BirdToThrow->position();
  pointer->pressAtScreen(pauseButton);
  frames(2);
  EXPECT_EQ(slingshot().slingshotState, SlingshotState::Idle);
  EXPECT_EQ(slingshot().BirdToThrow->position(), waiting);
}

TEST_F(ControlsTest, StartUpMakesEachSwitchMatchItsStoredValue) {
  struct Case {
    std::optional<int> stored;
    bool showsOn;  // else the off look, which the test gives the scene beforehand
    int storedAfter;
  };
  for (const char* key : {"Sound", "Music"}) {
    // A missing value counts as on and is written as 1, while 0 gives the off look. The value 2 is
    // neither, so the look set beforehand and the stored 2 both stay.
    for (const Case& c : {Case{std::nullopt, true, 1}, Case{1, true, 1}, Case{0, false, 0}, Case{2, false, 2}}) {
      engine.reset();
      load("1");
      bool sound = std::string(key) == "Sound";
      const char* off = sound ? "SoundOff" : "MusicOff";
      const char* on = sound ? "SoundOn" : "MusicOn";
      // Starting from the off look means that an on look seen later must come from start-up.
      SwitchLooks::applyOff(button(off), button(on));
      if (c.stored) Prefs::setInt(key, *c.stored);
      frames(1);
      EXPECT_EQ(look(off, on), c.showsOn ? onLook : offLook) << key << " " << c.stored.value_or(-1);
      EXPECT_EQ(Prefs::getInt(key), c.storedAfter) << key;
    }
  }
}

TEST_F(ControlsTest, PressingSoundOffAgainWritesAgainButLeavesThePictures) {
  load("1");
  frames(1);
  press(std::string(Card) + "SoundOff");
  EXPECT_EQ(look("SoundOff", "SoundOn"), offLook);
  EXPECT_EQ(Prefs::getInt("Sound"), 0);
  button("SoundOn")->child(0)->setActive(true);  // a stray picture that only a second look change would hide
  // Putting 1 back makes the second write visible: the 0 read at the end can only come from the
  // second press.
  Prefs::setInt("Sound", 1);
  press(std::string(Card) + "SoundOff");
  EXPECT_TRUE(button("SoundOn")->child(0)->activeSelf());
  EXPECT_EQ(Prefs::getInt("Sound"), 0);
}

TEST_F(ControlsTest, TheMusicSwitchStopsAndRestartsTheLevelMusicInTheNextFrame) {
  load("1");
  frames(1);
  AudioSource& music = component<AudioSource>("GameController");
  EXPECT_TRUE(music.isPlaying());
  press(std::string(Card) + "MusicOff");
  frames(1);
  EXPECT_FALSE(music.isPlaying());
  press(std::string(Card) + "MusicOn");
  frames(1);
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(ControlsTest, TheImmediateLayerIsScaledToAReferenceScreenOf800By480) {
  struct Case {
    int width, height;
    Vec3 scale;
  };
  // Width and height scale separately: 1280 / 800 = 1.6 and 720 / 480 = 1.5, while a screen of the
  // reference size gives a scale of one.
  for (const Case& c : {Case{1280, 720, {1.6f, 1.5f, 1}}, Case{800, 480, {1, 1, 1}}}) {
    engine.reset();
    load("1");
    engine->setScreenSize(c.width, c.height);
    frames(1);
    EXPECT_EQ(GUI::matrix(), Matrix4::trs({}, 0, c.scale)) << c.width;
  }
}

}  // namespace
}  // namespace sg
