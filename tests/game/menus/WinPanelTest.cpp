// Stars by the birds left when the level is won, shown a second apart, and what a win opens.

#include "game/platform/audio.h"
#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

// Each test sets up the record, removes birds to leave a chosen number, and wins by removing the
// pigs. The helper returns as soon as the win panel is active, so the star timings that follow are
// counted from that moment. Saved stars and opened levels are read from the record, while the
// visible stars are read from the panel's images.
class WinPanelTest : public GameFixture {
 protected:
  bool starShows(int star) const {
    std::string name = "Canvas/WinPanel/Card/Slot" + std::to_string(star) + "/Star" + std::to_string(star) + "Y";
    return component<Image>(name).enabled();
  }
  std::vector<bool> starsShowing() const { return {starShows(1), starShows(2), starShows(3)}; }
  void winWithBirdsLeft(int left) {
    std::vector<Ref<GameObject>> birds = Scene::findWithTag("Bird");
    // Keeps the first birds found and destroys the rest; if left is at least the number of birds,
    // none is destroyed. It must not be negative, as the cast would turn it into a huge index.
    for (std::size_t i = static_cast<std::size_t>(left); i < birds.size(); ++i) Scene::destroy(birds[i]);
    destroyTagged("Pig");
    ASSERT_TRUE(frameUntil([&] { return object("Canvas/WinPanel")->activeSelf(); }));
  }
};

TEST_F(WinPanelTest, StarsByBirdsLeftAppearASecondApartAndAreStoredAtOnce) {
  struct Case {
    int birdsLeft;
    int stored;  // the level held 2 stars before
    int stars;
  };
  // With 0 birds left the win gives one star and replaces the stored 2, even though that is lower.
  // With 3 left it gives no star, and the stored 2 stays.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 2, 2}, Case{2, 3, 3}, Case{3, 2, 0}}) {
    engine.reset();
    load("4");
    Prefs::setInt("Level4Star", 2);
    frames(1);
    winWithBirdsLeft(c.birdsLeft);
    EXPECT_EQ(Prefs::getInt("Level4Star"), c.stored) << c.birdsLeft;
    EXPECT_EQ(starsShowing(), (std::vector<bool>{c.stars >= 1, false, false})) << c.birdsLeft;
    // The steps add up to 0.9, 1.1, 1.9 and 2.1 s, so the second star is caught between the first
    // two and the third between the last two.
    seconds(0.9f);
    EXPECT_FALSE(starShows(2)) << c.birdsLeft;
    seconds(0.2f);
    EXPECT_EQ(starsShowing(), (std::vector<bool>{c.stars >= 1, c.stars >= 2, false})) << c.birdsLeft;
    seconds(0.8f);
    EXPECT_FALSE(starShows(3)) << c.birdsLeft;
    seconds(0.2f);
    EXPECT_EQ(starsShowing(), (std::vector<bool>{c.stars >= 1, c.stars >= 2, c.stars >= 3})) << c.birdsLeft;
    EXPECT_EQ(Prefs::getInt("Level5Cleared"), 1) << c.birdsLeft;
    EXPECT_EQ(Prefs::getInt("Level4Cleared"), 1) << c.birdsLeft;
  }
}

TEST_F(WinPanelTest, EachStarPlaysItsSoundOnlyWithSoundOn) {
  for (int sound : {1, 0}) {
    engine.reset();
    load("4");
    Prefs::setInt("Sound", sound);
    frames(1);
    Prefs::setInt("Sound", sound);  // start-up writes back what it found; 0 and 1 stay
    winWithBirdsLeft(0);
    Ref<AudioSource> source = object("Canvas/WinPanel/Card/Slot1/Star1Y")->getComponent<AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->isPlaying(), sound == 1);
    EXPECT_TRUE(starShows(1));
  }
}

TEST_F(WinPanelTest, WinningTheLastForestLevelOpensTheDesertWorldAndNoLevel31) {
  // The content ends at level 30, and two birds left make three stars.
  load("30", contentWithLevels({30}));
  frames(1);
  winWithBirdsLeft(2);
  frames(1);
  EXPECT_EQ(Prefs::getInt("Level30Cleared"), 1);
  EXPECT_EQ(Prefs::getInt("summerPanel"), 1);
  EXPECT_EQ(Prefs::getInt("Level30Star"), 3);
  EXPECT_FALSE(Prefs::hasKey("Level31Cleared"));
}

}  // namespace
}  // namespace sg
