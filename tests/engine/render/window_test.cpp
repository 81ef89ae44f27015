// The window's size: the size asked for, fullscreen on F11 or Alt+Enter and the same size again on a
// second press; the placement the app keeps between runs.

#include "engine/render/Window.h"
#include "tests/engine/render/RenderFixture.h"

namespace sg {
namespace {

// Opens a window, feeds hand-made key events into its handleEvent, then compares its drawable size
// or placement with what was there before. Where the engine's screen size is checked too, it must
// follow the window into fullscreen and back. A window that cannot be opened skips the test
// instead of failing it.
class WindowTest : public RenderFixture {
 protected:
  static SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    return event;
  }
  static SDL_Event f11() { return key(SDLK_F11); }
  // Turns the constructor's runtime_error into nullptr, since GTEST_SKIP returns from the function
  // it stands in and so has to be in the test body.
  static std::unique_ptr<Window> open(int width, int height) {
    try {
      return std::make_unique<Window>(width, height);
    } catch (const std::runtime_error&) {
      return nullptr;
    }
  }
  void expectScreen(SDL_Point size, const char* when) {
    EXPECT_EQ(engine.screenWidth(), size.x) << when;
    EXPECT_EQ(engine.screenHeight(), size.y) << when;
  }
};

TEST_F(WindowTest, OpensAtTheSizeAskedForAndComesBackToItAfterTwoF11s) {
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>(720, 1280);
  } catch (const std::runtime_error& e) {
    GTEST_SKIP() << e.what();
  }
  SDL_Point asked = window->drawableSize();
  // Cross-multiplying compares the ratio in whole numbers: at twice the scale, 1440 * 1280 and
  // 2560 * 720 are both 1843200.
  EXPECT_EQ(asked.x * 1280, asked.y * 720) << "a portrait window keeps its shape (high-DPI may scale it)";
  expectScreen(asked, "opened");
  window->handleEvent(f11());
  expectScreen(window->drawableSize(), "fullscreen");
  window->handleEvent(f11());
  EXPECT_EQ(window->drawableSize().x, asked.x);
  EXPECT_EQ(window->drawableSize().y, asked.y);
  expectScreen(asked, "back in the window");
}

TEST_F(WindowTest, AltEnterTogglesFullscreenAndThePlacementKeepsTheWindowedSize) {
  std::unique_ptr<Window> window = open(800, 600);
  if (!window) GTEST_SKIP() << "no display";
  // Differs from the 800 by 600 the window opened with, so the 900 read back later must come from
  // this placement.
  window->place({40, 30, 900, 500, false});
  EXPECT_EQ(window->placement().width, 900);
  EXPECT_EQ(window->placement().height, 500);
  EXPECT_FALSE(window->placement().fullscreen);
  window->handleEvent(key(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(window->placement().fullscreen);
  EXPECT_EQ(window->placement().width, 900) << "the size to come back to, not the screen's";
  window->handleEvent(key(SDLK_RETURN));
  EXPECT_TRUE(window->placement().fullscreen) << "Enter alone confirms in panels; it does not toggle";
  window->handleEvent(key(SDLK_RETURN, KMOD_RALT));
  EXPECT_FALSE(window->placement().fullscreen);
  EXPECT_EQ(window->placement().width, 900);
}

TEST_F(WindowTest, APlacementSavedFullscreenOpensFullscreen) {
  std::unique_ptr<Window> window = open(800, 600);
  if (!window) GTEST_SKIP() << "no display";
  // Goes from a window of 800 by 600 straight to fullscreen, so the size F11 returns to has to
  // come from the placement.
  window->place({0, 0, 1000, 700, true});
  EXPECT_TRUE(window->placement().fullscreen);
  window->handleEvent(f11());
  EXPECT_EQ(window->placement().width, 1000);
  EXPECT_EQ(window->placement().height, 700);
}

}  // namespace
}  // namespace sg
