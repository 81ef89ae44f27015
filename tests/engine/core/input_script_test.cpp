// Scripted input as game code reads it through Input::, frame by frame.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderComponents.h"
#include "game/platform/drawing.h"
#include "game/platform/input.h"
#include "game/platform/log.h"
#include "tests/support/CoreFixture.h"

namespace sg {
namespace {

/// What pointer button 0 and the pointer looked like in one frame.
struct PointerFrame {
  // The edges down and up last for one frame, while held spans the frames between them. A press
  // and release within one frame set both edges and leave held false.
  bool down, held, up;
  Vec2 position;
  friend bool operator==(const PointerFrame&, const PointerFrame&) = default;
};

// GoogleTest finds this operator by argument-dependent lookup and uses it to print frames when a
// comparison fails; without it the report would show raw bytes.
std::ostream& operator<<(std::ostream& out, const PointerFrame& f) {
  return out << "{down " << f.down << ", held " << f.held << ", up " << f.up << ", (" << f.position.x << ", "
             << f.position.y << ")}";
}

/// Counts presses of the buttons bound to it.
class PressCounter : public Component {
 public:
  int presses = 0;
  void press() { ++presses; }
};

class ScriptedInputTest : public CoreFixture {
 protected:
  // Component types must be registered before a test adds them by name. The operation name "press"
  // is what a button's onClick entry uses to reach PressCounter::press.
  ScriptedInputTest() {
    registerRenderComponents(engine.registry());
    engine.registry().add<PressCounter>("PressCounter").operation("press", &PressCounter::press);
  }

  // The name "input.json" is only a label for messages; the text comes from the argument. Script
  // frames count from 0, so an event at frame 1 takes effect in the second frame run after this
  // call.
  void play(const std::string& json) { engine.setInput(ScriptedInput::fromJson(json, "input.json")); }

  // Runs the frame first and reads afterwards: what Input reports for a frame can still be read
  // once runFrames returns, until the next frame replaces it.
  PointerFrame pointerAfterFrame() {
    runFrames(1);
    return {Input::getMouseButtonDown(0), Input::getMouseButton(0), Input::getMouseButtonUp(0),
            Input::mousePosition().xy()};
  }

  std::vector<PointerFrame> pointerFrames(int count) {
    std::vector<PointerFrame> frames;
    for (int i = 0; i < count; ++i) frames.push_back(pointerAfterFrame());
    return frames;
  }

  // Starts at logStart so that lines logged before this test do not count.
  long linesContaining(const std::string& text) const {
    return std::count_if(Log::lines().begin() + static_cast<long>(logStart), Log::lines().end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  // Set after the base fixture is built but before this class's constructor body runs, so messages
  // from registering components are included in the count.
  std::size_t logStart = Log::lines().size();
};

TEST_F(ScriptedInputTest, PointerIsHeldFromDownToUp) {
  // The events are deliberately out of order: the release at frame 5 is listed before the press at
  // frame 1. They must be played by frame number, while the two events of frame 7 keep their
  // listed order.
  play(R"({"events": [
    {"frame": 5, "type": "up", "screen": [50, 60]},
    {"frame": 1, "type": "down", "screen": [10, 20]},
    {"frame": 3, "type": "move", "screen": [30, 40]},
    {"frame": 7, "type": "down", "screen": [70, 80]},
    {"frame": 7, "type": "up", "screen": [71, 81]}]})");
  // Index equals frame number. The position stays put between events, so frame 2 still shows (10,
  // 20) and frame 4 shows (30, 40). In frame 7 both edges are set, held is false and the later
  // event's position (71, 81) wins.
  std::vector<PointerFrame> expected = {
      {false, false, false, {0, 0}},   {true, true, false, {10, 20}},  {false, true, false, {10, 20}},
      {false, true, false, {30, 40}},  {false, true, false, {30, 40}}, {false, false, true, {50, 60}},
      {false, false, false, {50, 60}}, {true, false, true, {71, 81}},  {false, false, false, {71, 81}}};
  EXPECT_EQ(pointerFrames(9), expected);
  EXPECT_FALSE(Input::getMouseButton(1));
}

TEST_F(ScriptedInputTest, EventsAppendedWhileItPlaysActAsIfReadAtOnce) {
  auto input =
      ScriptedInput::fromJson(R"({"events": [{"frame": 1, "type": "down", "screen": [10, 20]}]})", "input.json");
  // Taken before the move, since ownership goes to the engine on the next line. The pointer is
  // good only while the engine keeps this input.
  ScriptedInput* script = input.get();
  engine.setInput(std::move(input));
  EXPECT_EQ(pointerFrames(2),
            (std::vector<PointerFrame>{{false, false, false, {0, 0}}, {true, true, false, {10, 20}}}));
  // Frames 0 and 1 have been played, so frame 2 is the next one and may still receive events. The
  // added events are out of order too and must be merged by frame.
  script->append(InputScript::parse(R"({"events": [{"frame": 4, "type": "up", "screen": [50, 60]},
                                                    {"frame": 2, "type": "move", "screen": [30, 40]}]})",
                                    "more.json"));
  EXPECT_EQ(pointerFrames(3),
            (std::vector<PointerFrame>{
                {false, true, false, {30, 40}}, {false, true, false, {30, 40}}, {false, false, true, {50, 60}}}));
  // Frames 0 to 4 have now been played, so an event for frame 4 can no longer happen; append
  // refuses it with an exception instead of dropping it.
  EXPECT_THROW(script->append(
                   InputScript::parse(R"({"events": [{"frame": 4, "type": "down", "screen": [1, 1]}]})", "late.json")),
               std::logic_error);
}

TEST_F(ScriptedInputTest, WheelAndKeysLastOneFrame) {
  play(R"({"events": [
    {"frame": 1, "type": "wheel", "amount": 1.5},
    {"frame": 1, "type": "wheel", "amount": -0.5},
    {"frame": 1, "type": "key", "key": "R"},
    {"frame": 1, "type": "key", "key": "escape"}]})");
  // The second of these frames is frame 1, whose state is read below. Its two wheel events add up,
  // 1.5 - 0.5 = 1, and the key written "R" is found as "r".
  runFrames(2);
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 1}));
  EXPECT_TRUE(Input::getKeyDown("r"));
  EXPECT_TRUE(Input::getKeyDown("escape"));
  EXPECT_FALSE(Input::getKeyDown("space"));
  runFrames(1);
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 0}));
  EXPECT_FALSE(Input::getKeyDown("r"));
}

TEST_F(ScriptedInputTest, TouchesLastUntilTheyEndAndALoneTouchDrivesThePointer) {
  play(R"({"events": [
    {"frame": 1, "type": "touch", "touches": [{"id": 0, "position": [100, 100], "phase": "began"}]},
    {"frame": 2, "type": "touch", "touches": [{"id": 0, "position": [110, 100], "phase": "moved"}]},
    {"frame": 4, "type": "touch", "touches": [{"id": 0, "position": [120, 100], "delta": [5, 5], "phase": "moved"},
                                              {"id": 1, "position": [300, 100], "phase": "began"}]},
    {"frame": 5, "type": "touch", "touches": [{"id": 0, "position": [120, 100], "phase": "ended"},
                                              {"id": 1, "position": [310, 100], "phase": "moved"}]}]})");
  runFrames(2);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);

  runFrames(1);  // frame 2: moved, the movement measured from frame 1
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{10, 0}));
  EXPECT_EQ(Input::mousePosition().xy(), (Vec2{110, 100}));

  runFrames(1);  // frame 3: not in the script, so standing still
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{0, 0}));
  EXPECT_TRUE(Input::getMouseButton(0));

  runFrames(1);  // frame 4: a second finger joins; the script's delta stands
  ASSERT_EQ(Input::touchCount(), 2);
  // Measured from the last position the movement would be (120 - 110, 0) = (10, 0); the explicit
  // delta replaces it.
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{5, 5}));
  EXPECT_EQ(Input::getTouch(1).fingerId, 1);
  EXPECT_EQ(Input::mousePosition().xy(), (Vec2{120, 100}));

  runFrames(1);  // frame 5: the first finger lifts, the pointer goes up where it was
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::mousePosition().xy(), (Vec2{120, 100}));

  runFrames(1);  // frame 6: the second finger never drives the pointer
  // The ended touch was still listed in frame 5 and is gone now, so index 0 holds finger 1. An
  // index is a place in the list, not a finger id.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 1);
  EXPECT_FALSE(Input::getMouseButton(0));
  EXPECT_EQ(Input::getTouch(5).fingerId, Touch{}.fingerId);  // out of range: a default touch
}

TEST_F(ScriptedInputTest, WorldPointsArePlacedThroughTheMainCamera) {
  GameObject& cameraObject = engine.world().create("Main Camera");
  cameraObject.setPosition({3, 1, -10});
  cameraObject.addComponent("Camera");  // size 5: 72 pixels a metre on the 1280 × 720 screen
  play(R"({"events": [
    {"frame": 0, "type": "down", "world": [3, 1]},
    {"frame": 1, "type": "move", "world": [4, 2]}]})");
  // The camera stands at (3, 1), so that point falls on the screen centre. One metre right and up
  // in the next frame adds 72 pixels to each axis: 640 + 72 = 712 and 360 + 72 = 432. The scale is
  // 720 / (2 × 5), the size being half the visible height.
  EXPECT_EQ(pointerAfterFrame(), (PointerFrame{true, true, false, {640, 360}}));
  EXPECT_EQ(pointerAfterFrame(), (PointerFrame{false, true, false, {712, 432}}));
}

TEST_F(ScriptedInputTest, WorldPointWithoutACameraIsLoggedAndSkipped) {
  play(R"({"events": [{"frame": 0, "type": "down", "world": [3, 1]}]})");
  // The whole event is dropped: without a point there is no press either, not a press at the old
  // position.
  EXPECT_EQ(pointerAfterFrame(), (PointerFrame{false, false, false, {0, 0}}));
  EXPECT_EQ(linesContaining("input.json: /events/0: no main camera"), 1);
}

TEST_F(ScriptedInputTest, PressFiresTheButtonAtTheStartOfItsFrame) {
  auto& counter = static_cast<PressCounter&>(*engine.world().create("Level").addComponent("PressCounter").tryGet());
  GameObject& canvas = engine.world().create("Canvas");
  GameObject& panel = engine.world().create("WinPanel");
  panel.setParent(canvas.self());
  GameObject& next = engine.world().create("NextButton");
  next.setParent(panel.self());
  // An entry names the target object, the component type on it, the operation registered for that
  // type, and the arguments, none here.
  static_cast<Button&>(*next.addComponent("Button").tryGet()).onClick = {
      {counter.object(), "PressCounter", "press", {}}};
  engine.world().create("Canvas");  // a later namesake is not searched

  // Starts at -1 so that an update that never ran cannot be mistaken for one that saw no presses.
  int pressesSeenInUpdate = -1;
  addProbe("watcher").onUpdate = [&] { pressesSeenInUpdate = counter.presses; };
  play(R"({"events": [
    {"frame": 1, "type": "press", "button": "Canvas/WinPanel/NextButton"},
    {"frame": 1, "type": "press", "button": "Canvas/WinPanel"},
    {"frame": 1, "type": "press", "button": "Canvas/LossPanel/NextButton"}]})");
  runFrames(1);
  EXPECT_EQ(counter.presses, 0);
  runFrames(1);
  // The probe's update in frame 1 already sees the press, so buttons fire before update, not after
  // it.
  EXPECT_EQ(pressesSeenInUpdate, 1);
  // WinPanel exists but carries no Button, and LossPanel does not exist at all; both give the same
  // message. One press that fails does not stop the others in its frame.
  EXPECT_EQ(linesContaining(R"(input.json: /events/1: no button at "Canvas/WinPanel")"), 1);
  EXPECT_EQ(linesContaining(R"(input.json: /events/2: no button at "Canvas/LossPanel/NextButton")"), 1);
}

TEST_F(ScriptedInputTest, ButtonsOnInactivePanelsAreNotPressed) {
  auto& counter = static_cast<PressCounter&>(*engine.world().create("Level").addComponent("PressCounter").tryGet());
  GameObject& panel = engine.world().create("LossPanel");
  GameObject& retry = engine.world().create("RetryButton");
  retry.setParent(panel.self());
  static_cast<Button&>(*retry.addComponent("Button").tryGet()).onClick = {
      {counter.object(), "PressCounter", "press", {}}};
  // The button's own object stays active; only its parent is switched off. The check must
  // therefore use the state of the whole hierarchy, and its message differs from the one for a
  // missing button.
  panel.setActive(false);
  play(R"({"events": [{"frame": 0, "type": "press", "button": "LossPanel/RetryButton"}]})");
  runFrames(1);
  EXPECT_EQ(counter.presses, 0);
  EXPECT_EQ(linesContaining("input.json: /events/0: the button at \"LossPanel/RetryButton\" is inactive"), 1);
}

}  // namespace
}  // namespace sg
