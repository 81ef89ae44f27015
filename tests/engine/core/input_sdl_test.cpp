// SdlInput on SDL's dummy video driver: events pushed into SDL's queue, read back through Input::.

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/input/PixelMapping.h"
#include "engine/input/SdlInput.h"
#include "game/platform/input.h"
#include "tests/support/CoreFixture.h"

namespace sg {
namespace {

// Checks how SdlInput turns SDL events into the state game code reads through Input::. The push
// helpers build events and put them in SDL's queue, runFrames lets the engine's input take them
// in, and the test then reads the result, so events must be pushed before the frame that should
// see them. The window is 400 by 300, with SDL's y pointing down and the engine's pointing up. A
// separate test covers the PixelMapping arithmetic without a window or engine.
class SdlInputTest : public CoreFixture {
 protected:
  SdlInputTest() {
    // SDL picks its video driver when the subsystem starts, so the variable must be set first. The
    // dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ADD_FAILURE() << SDL_GetError();
    window = SDL_CreateWindow("input test", 0, 0, 400, 300, 0);
    auto backend = std::make_unique<SdlInput>();
    input = backend.get();
    engine.setInput(std::move(backend));
    runFrames(1);  // drains the window's own events
  }
  ~SdlInputTest() override {
    // The window must go before the video subsystem that it belongs to is shut down.
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Uint32 windowId() const { return SDL_GetWindowID(window); }

  void pushMouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    // The fields are filled by position. The state field stays 0 even for a press, so the event
    // type alone tells a press from a release.
    event.button = {type, 0, windowId(), which, button, 0, 1, 0, x, y};
    SDL_PushEvent(&event);
  }
  void pushMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.motion = {SDL_MOUSEMOTION, 0, windowId(), which, 0, x, y, 0, 0};
    SDL_PushEvent(&event);
  }
  void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event event{};
    // Finger positions are fractions of the window from 0 to 1. The event's own movement fields
    // are 0, so any movement a test sees must come from comparing positions.
    event.tfinger = {type, 0, device, finger, x, y, 0, 0, 1, windowId()};
    SDL_PushEvent(&event);
  }
  void pushKey(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
  }
  void pushWheel(float y, Uint32 direction) {
    SDL_Event event{};
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.direction = direction;
    // Only the precise amount is set; the whole-number y stays 0, which lets a test send half a
    // notch.
    event.wheel.preciseY = y;
    SDL_PushEvent(&event);
  }
  void pushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
  }

  SDL_Window* window = nullptr;
  // Not owned: the engine holds the backend, and this pointer reaches functions that Input:: does
  // not offer, such as setEventListener.
  SdlInput* input = nullptr;
};

TEST_F(SdlInputTest, PrimaryButtonEdgesAtBottomLeftPixels) {
  pushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 50);
  pushMouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
  runFrames(1);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButton(0));
  // y is flipped: 300 - 50 = 250. The right button's press at (5, 5) came later in the queue, yet
  // it moved nothing.
  EXPECT_EQ(Input::mousePosition().xy(), (Vec2{100, 250}));

  pushMotion(120, 60);
  runFrames(1);
  EXPECT_FALSE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButton(0));
  EXPECT_EQ(Input::mousePosition().xy(), (Vec2{120, 240}));

  pushMouseButton(SDL_MOUSEBUTTONUP, 130, 70);
  runFrames(1);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_FALSE(Input::getMouseButton(0));
  EXPECT_EQ(Input::mousePosition().xy(), (Vec2{130, 230}));
}

TEST_F(SdlInputTest, ALoneTouchDrivesThePointerAndSdlsMouseCopiesAreIgnored) {
  pushFinger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
  // SDL marks the mouse events it makes from touches with this id. If this copy were taken as a
  // real press, the pointer would jump to the window's top left corner.
  pushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  pushFinger(SDL_FINGERDOWN, 5, 0.9f, 0.9f, SDL_MOUSE_TOUCHID);  // a touch SDL made from the mouse
  runFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 0);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  // 0.25 × 400 = 100 across, and 300 - 0.5 × 300 = 150 up.
  EXPECT_EQ(Input::getTouch(0).position, (Vec2{100, 150}));
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition().xy(), (Vec2{100, 150}));

  pushFinger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
  pushMotion(0, 0, SDL_TOUCH_MOUSEID);
  runFrames(1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{100, 0}));
  EXPECT_EQ(Input::mousePosition().xy(), (Vec2{200, 150}));

  runFrames(1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{0, 0}));
  EXPECT_TRUE(Input::getMouseButton(0));
}

TEST_F(SdlInputTest, FingersGetTheLowestFreeIdAndOnlyTheFirstMovesThePointer) {
  pushFinger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
  pushFinger(SDL_FINGERDOWN, 99, 0.75f, 0.5f);
  pushFinger(SDL_FINGERMOTION, 99, 0.8f, 0.5f);
  runFrames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(1).fingerId, 1);
  EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);  // it went down this frame, moving or not

  pushFinger(SDL_FINGERUP, 77, 0.25f, 0.5f);
  runFrames(1);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  // Finger 99 is still down at another place, but the pointer does not jump to it.
  EXPECT_EQ(Input::mousePosition().xy(), (Vec2{100, 150}));
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);

  pushFinger(SDL_FINGERDOWN, 12, 0.5f, 0.5f);  // joins finger 1, so it does not press the pointer
  runFrames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  // Touches are listed in order of arrival, so the new finger comes second although it takes id 0,
  // freed by the first. Having id 0 does not make it drive the pointer.
  EXPECT_EQ(Input::getTouch(1).fingerId, 0);
  EXPECT_FALSE(Input::getMouseButtonDown(0));
  EXPECT_FALSE(Input::getMouseButton(0));
}

TEST_F(SdlInputTest, WheelAndKeysOfThisFrame) {
  pushWheel(1, SDL_MOUSEWHEEL_FLIPPED);
  pushWheel(0.5f, SDL_MOUSEWHEEL_NORMAL);
  const std::pair<SDL_Keycode, const char*> keys[] = {
      {SDLK_r, "r"},          {SDLK_ESCAPE, "escape"}, {SDLK_SPACE, "space"}, {SDLK_F11, "f11"},
      {SDLK_LEFT, "left"},    {SDLK_RIGHT, "right"},   {SDLK_UP, "up"},       {SDLK_DOWN, "down"},
      {SDLK_KP_PLUS, "plus"}, {SDLK_MINUS, "minus"}};
  for (auto [key, name] : keys) pushKey(key);
  pushKey(SDLK_q, 1);  // held down: a repeat, not a press
  runFrames(1);
  // The flipped event counts with its sign reversed: -1 + 0.5 = -0.5.
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, -0.5f}));
  for (auto [key, name] : keys) EXPECT_TRUE(Input::getKeyDown(name)) << name;
  EXPECT_FALSE(Input::getKeyDown("q"));
  runFrames(1);
  EXPECT_FALSE(Input::getKeyDown("r"));
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 0}));
}

TEST_F(SdlInputTest, ClosingTheWindowEndsTheRunAndTheListenerSeesEveryEvent) {
  std::vector<Uint32> seen;
  input->setEventListener([&](const SDL_Event& event) { seen.push_back(event.type); });
  pushKey(SDLK_F11);
  pushQuit();
  // Calls runFrame directly because its result matters here: false means the run should end. The
  // key press queued before the quit event is still delivered in this last frame.
  EXPECT_FALSE(engine.runFrame(1.0f / 60));
  EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN, SDL_QUIT}));
  EXPECT_TRUE(Input::getKeyDown("f11"));
}

TEST_F(SdlInputTest, EventsWithoutAWindowUseTheEngineScreen) {
  SDL_Event event{};
  // Window id 0 belongs to no window, so there is no window size to flip y with; the engine's
  // screen height is used instead.
  event.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 10, 20};
  SDL_PushEvent(&event);
  runFrames(1);
  EXPECT_EQ(Input::mousePosition().xy(), (Vec2{10, static_cast<float>(engine.screenHeight() - 20)}));
}

struct MappingCase {
  PixelMapping mapping;
  Vec2 window, expectedFromWindow;
  Vec2 normalized, expectedFromNormalized;
};

TEST(PixelMappingTest, ScalesWindowUnitsToDrawablePixelsWithYUp) {
  // Each mapping holds the window size, then the drawable size. In the second case the scale is
  // 800 / 400 = 2, so (100, 50) becomes (200, 600 - 100) = (200, 500). With both sizes zero the
  // scale acts as 1, giving (3, 0 - 4) where a plain division would be 0 / 0.
  const MappingCase cases[] = {
      {{{400, 300}, {400, 300}}, {100, 50}, {100, 250}, {0.25f, 0.5f}, {100, 150}},
      {{{400, 300}, {800, 600}}, {100, 50}, {200, 500}, {0.25f, 0.5f}, {200, 300}},  // high-DPI: 2 pixels a unit
      {{{0, 0}, {0, 0}}, {3, 4}, {3, -4}, {0.5f, 0.5f}, {0, 0}},                     // minimised
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.mapping.fromWindow(c.window.x, c.window.y), c.expectedFromWindow);
    EXPECT_EQ(c.mapping.fromNormalized(c.normalized.x, c.normalized.y), c.expectedFromNormalized);
  }
}

}  // namespace
}  // namespace sg
