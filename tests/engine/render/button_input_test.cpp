// UI buttons pressed by pointer button 0: armed going down over a button, pressed going up over the
// same one, through the engine's frame with scripted pointer input.

#include <gtest/gtest.h>

#include <deque>

#include "engine/render/ButtonInput.h"
#include "engine/render/ButtonLook.h"
#include "game/platform/log.h"
#include "tests/engine/render/RenderFixture.h"

namespace sg {
namespace {

/// The target of the bindings: counts presses and remembers arguments.
class Counter : public Component {
 public:
  int hits = 0;
  std::vector<int> taken;
  void hit() { ++hits; }
  void take(int value) { taken.push_back(value); }
};

/// Pointer edges for the coming frames, one entry per frame.
class ScriptedPointer : public InputBackend {
 public:
  struct Step {
    bool down, up;
    Vec2 at;
  };
  std::deque<Step> steps;
  bool poll(long, InputState& state) override {
    // Once the script has run out, the state is left as it was, so a button still held stays held.
    if (steps.empty()) return true;
    Step s = steps.front();
    steps.pop_front();
    state.pointerDown = s.down;
    state.pointerUp = s.up;
    // Held lasts from the frame of the down edge until the frame of the up edge. For the three
    // steps of click it is true, true, false.
    state.pointerHeld = s.down || (state.pointerHeld && !s.up);
    state.pointer = s.at;
    return true;
  }
};

class ButtonInputTest : public RenderFixture {
 protected:
  ButtonInputTest() {
    // Bindings name their component and operation as text, so both must be registered under the
    // names used in the tests.
    engine.registry().add<Counter>("Counter").operation("hit", &Counter::hit).operation("take", &Counter::take);
    auto pointer = std::make_unique<ScriptedPointer>();
    // Taken before ownership moves to ButtonInput, so tests can add steps later. It is valid only
    // while the engine keeps that input.
    script = pointer.get();
    engine.setInput(std::make_unique<ButtonInput>(std::move(pointer)));
    // Must come before canvas(), which copies the screen size into its reference resolution. In
    // the other order, one reference pixel might not be one screen pixel.
    engine.setScreenSize(800, 600);
    counter = &add<Counter>(object("target"));
    ui = &canvas();
  }
  /// A button at [at, at + size] (screen pixels) calling Counter.hit.
  Button& button(const std::string& name, Vec2 at, Vec2 size) {
    GameObject& o = element(*ui, name, at, size);
    add<Image>(o);
    Button& b = add<Button>(o);
    // The binding holds the target object, the component's name, the operation's name and an
    // optional argument, which hit does not need.
    b.onClick.push_back({counter->object(), "Counter", "hit", std::nullopt});
    return b;
  }
  void click(Vec2 down, Vec2 up) {
    script->steps.push_back({true, false, down});
    script->steps.push_back({false, false, up});
    script->steps.push_back({false, true, up});
    // One frame for each step: down at the first point, a move with the button still held, then up
    // at the second point.
    for (int i = 0; i < 3; ++i) engine.runFrame(1.0f / 60);
  }

  ScriptedPointer* script = nullptr;
  Counter* counter = nullptr;
  GameObject* ui = nullptr;
};

TEST_F(ButtonInputTest, PressAndReleaseOnTheSameButtonFiresOnce) {
  Button& play = button("Play", {100, 100}, {200, 80});
  // The button covers 100 to 300 across and 100 to 180 up. Both points are inside it but far
  // apart, so moving within a button must not cancel the press.
  click({150, 120}, {290, 170});
  EXPECT_EQ(counter->hits, 1);
  EXPECT_EQ(EventSystem::currentSelectedGameObject().tryGet(), &play.gameObject());
}

TEST_F(ButtonInputTest, ReleaseAwayFromThePressedButtonFiresNothing) {
  button("Play", {100, 100}, {200, 80});
  button("Other", {400, 100}, {200, 80});
  click({150, 120}, {450, 120});  // onto another button
  click({150, 120}, {700, 500});  // onto nothing
  click({700, 500}, {150, 120});  // pressed elsewhere, released on the button
  EXPECT_EQ(counter->hits, 0);
}

TEST_F(ButtonInputTest, TheFrontMostElementTakesThePress) {
  Button& back = button("Back", {100, 100}, {200, 200});
  // Back now reports through take and Front still through hit, so the counter shows which of the
  // two fired.
  back.onClick[0].operation = "take";
  back.onClick[0].argument = 7;
  button("Front", {150, 150}, {50, 50});
  // This point lies in both buttons. Front was created later and takes the press, and Back must
  // not fire as well.
  click({160, 160}, {160, 160});
  EXPECT_EQ(counter->hits, 1);
  EXPECT_TRUE(counter->taken.empty());
  // Front begins at 150, so only Back is under this point.
  click({120, 120}, {120, 120});
  EXPECT_EQ(counter->taken, std::vector<int>{7});
  // A plain image drawn over the button (a panel) keeps presses from it.
  add<Image>(element(*ui, "Panel", {0, 0}, {800, 600}));
  click({120, 120}, {120, 120});
  EXPECT_EQ(counter->taken, std::vector<int>{7});
}

TEST_F(ButtonInputTest, ALabelPassesThePressToItsButton) {
  Button& play = button("Play", {100, 100}, {200, 80});
  // The label is a child of the button and covers it completely, so the click lands on the label
  // first.
  GameObject& label = element(play.gameObject(), "Label", {0, 0}, {200, 80});
  add<Text>(label).text = "Play";
  click({150, 120}, {150, 120});
  EXPECT_EQ(counter->hits, 1);
}

TEST_F(ButtonInputTest, ButtonsThatCannotBePressed) {
  Button& locked = button("Locked", {0, 0}, {100, 100});
  locked.interactable = false;
  Button& disabled = button("Disabled", {200, 0}, {100, 100});
  disabled.setEnabled(false);
  Button& hidden = button("Hidden", {400, 0}, {100, 100});
  hidden.gameObject().setActive(false);
  // The centre of each button in turn: not interactable, disabled, and on an inactive object.
  for (Vec2 at : {Vec2{50, 50}, Vec2{250, 50}, Vec2{450, 50}}) click(at, at);
  EXPECT_EQ(counter->hits, 0);
}

TEST_F(ButtonInputTest, AHeldButtonLooksDarkerAndALockedOneGreyedOut) {
  Button& play = button("Play", {100, 100}, {200, 80});
  Button& locked = button("Locked", {400, 100}, {200, 80});
  locked.interactable = false;
  EXPECT_EQ(ButtonLook::tintOf(play.gameObject()), (Color{1, 1, 1, 1}));
  EXPECT_EQ(ButtonLook::tintOf(locked.gameObject()).a, 0.5f);
  // Only the down edge is scripted, so the button is still held when its tint is read.
  script->steps.push_back({true, false, {150, 120}});
  engine.runFrame(1.0f / 60);
  Color held = ButtonLook::tintOf(play.gameObject());
  EXPECT_LT(held.r, 1);
  // Holding darkens the colour but keeps the button opaque, unlike the locked one at half alpha.
  EXPECT_EQ(held.a, 1);
  script->steps.push_back({false, true, {150, 120}});
  engine.runFrame(1.0f / 60);
  EXPECT_EQ(ButtonLook::tintOf(play.gameObject()), (Color{1, 1, 1, 1}));
}

TEST_F(ButtonInputTest, ScaledCanvasHitsWhereTheButtonIsDrawn) {
  // Reference 400x300 on an 800x600 screen: everything doubles.
  ui->getComponent<Canvas>()->referenceResolution = {400, 300};
  // On screen this covers 100 to 300 across and 100 to 200 up. The point (290, 190) is therefore a
  // hit, although it lies outside the reference rectangle.
  button("Play", {50, 50}, {100, 50});
  click({60, 60}, {60, 60});  // inside the reference rectangle, outside the drawn one
  EXPECT_EQ(counter->hits, 0);
  click({290, 190}, {290, 190});
  EXPECT_EQ(counter->hits, 1);
}

TEST_F(ButtonInputTest, ABadBindingIsLoggedAndTheOthersStillFire) {
  Button& play = button("Play", {100, 100}, {200, 80});
  // Placed first, so the working binding fires only if the failure before it does not end the
  // loop.
  play.onClick.insert(play.onClick.begin(), {counter->object(), "Counter", "missing", std::nullopt});
  // The log is shared by the whole process and may already hold lines, so the test counts from
  // here.
  std::size_t before = Log::lines().size();
  // Called directly, so no pointer step or frame is needed.
  play.press();
  EXPECT_EQ(counter->hits, 1);
  ASSERT_EQ(Log::lines().size(), before + 1);
  EXPECT_EQ(Log::lines().back(), "Play: button binding Counter.missing: no such operation");
}

}  // namespace
}  // namespace sg
