// The window's size: the size asked for, fullscreen on F11 and the same size again on a second F11.

#include "engine/render/Window.h"
#include "tests/engine/render/RenderFixture.h"

namespace sg {
namespace {

class WindowTest : public RenderFixture {
 protected:
  static SDL_Event f11() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F11;
    return event;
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
  EXPECT_EQ(asked.x * 1280, asked.y * 720) << "a portrait window keeps its shape (high-DPI may scale it)";
  expectScreen(asked, "opened");
  window->handleEvent(f11());
  expectScreen(window->drawableSize(), "fullscreen");
  window->handleEvent(f11());
  EXPECT_EQ(window->drawableSize().x, asked.x);
  EXPECT_EQ(window->drawableSize().y, asked.y);
  expectScreen(asked, "back in the window");
}

}  // namespace
}  // namespace sg
