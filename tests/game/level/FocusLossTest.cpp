// Losing the window's focus pauses a level through its pause button, and leaves the menu alone.

#include "engine/render/FocusLossPause.h"
#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

using FocusLossTest = GameFixture;

TEST_F(FocusLossTest, InALevelItPausesAsThePauseButtonDoesAndASecondLossKeepsThePause) {
  load("1");
  frames(1);
  pauseForFocusLoss(engine->world());
  frames(1);
  EXPECT_TRUE(level().isGamePaused);
  EXPECT_TRUE(object("Canvas/PausePanel")->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0);
  pauseForFocusLoss(engine->world());
  frames(1);
  EXPECT_TRUE(object("Canvas/PausePanel")->activeSelf()) << "the pause button is hidden while paused";
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(FocusLossTest, InTheMenuNothingHappens) {
  load("menu");
  frames(1);
  pauseForFocusLoss(engine->world());
  frames(1);
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace sg
