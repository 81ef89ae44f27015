// Input scripts that are not right fail with one message naming the file, the JSON path and
// what was expected there.

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"

namespace sg {
namespace {

// Feeds malformed input scripts to ScriptedInput::fromJson and checks the text of the
// std::runtime_error that comes back. A table pairs each script with the start of its expected
// message, and one parameterised test runs once per row. Two plain tests follow, for a path that
// cannot be read and for the top-level values a script may leave out. To cover another mistake,
// add a row to the table.
struct BadScript {
  const char* json;
  const char* error;  // the message starts with this
};

class BadScriptTest : public ::testing::TestWithParam<BadScript> {};

// Only std::runtime_error is caught here. An exception of another type leaves the body, and
// GoogleTest reports it as a failure of that row.
TEST_P(BadScriptTest, FailsWithTheFileThePathAndWhatWasExpected) {
  try {
    ScriptedInput::fromJson(GetParam().json, "input.json");
    // FAIL returns from the test after recording the failure; it throws nothing, so the handler
    // below is not entered.
    FAIL() << "accepted " << GetParam().json;
  } catch (const std::runtime_error& e) {
    // substr stops at the end of the string, so a message shorter than the expected start simply
    // compares unequal. The whole message is streamed as well, because the comparison shows only
    // the cut part.
    EXPECT_EQ(std::string(e.what()).substr(0, std::string(GetParam().error).size()), GetParam().error) << e.what();
  }
}

// Paths are JSON Pointers: list items count from 0, and inside a name "/" is written ~1 and "~" is
// written ~0, so the member a/b~ appears as /a~1b~0. Text that cannot be read as JSON has a line
// and column instead: the unclosed list is 12 characters long, so its error is at column 13, and
// 1e999 is reported at column 15, where the number starts. Allowed members depend on the event
// type, so "button" is refused on a "down" event although "press" needs it. A repeated finger id
// is reported at the second touch, not the first.
INSTANTIATE_TEST_SUITE_P(
    Scripts, BadScriptTest,
    ::testing::Values(
        BadScript{"{\"events\": [", "input.json: line 1, column 13"},
        BadScript{"[]", "input.json: top level: expected an object"},
        BadScript{"{\"frameTime\": 1e999, \"events\": []}", "input.json: line 1, column 15: number 1e999 is too large"},
        BadScript{"{}", "input.json: /events: missing; expected a list of events"},
        BadScript{R"({"events": {}})", "input.json: /events: expected a list of events"},
        BadScript{R"({"events": [], "speed": 2})",
                  R"(input.json: /speed: unexpected member; expected one of "frameTime","events","seed","solver")"},
        BadScript{R"({"events": [], "a/b~": 2})", "input.json: /a~1b~0: unexpected member"},
        BadScript{R"({"frameTime": 0, "events": []})",
                  "input.json: /frameTime: expected a frame time in seconds above 0"},
        BadScript{R"({"frameTime": "fast", "events": []})",
                  "input.json: /frameTime: expected a frame time in seconds above 0"},
        BadScript{R"({"seed": -3, "events": []})", "input.json: /seed: expected a seed (a whole number from 0)"},
        BadScript{R"({"seed": 1.5, "events": []})", "input.json: /seed: expected a seed (a whole number from 0)"},
        BadScript{R"({"solver": 3, "events": []})", "input.json: /solver: expected an object"},
        BadScript{R"({"events": [3]})", "input.json: /events/0: expected an object"},
        BadScript{R"({"events": [{"frame": 1}]})", "input.json: /events/0/type: missing; expected an event type"},
        BadScript{R"({"events": [{"frame": 1, "type": "tap"}]})",
                  R"(input.json: /events/0/type: expected one of "down","move","up","touch","wheel","key","press")"},
        BadScript{R"({"events": [{"type": "key", "key": "r"}]})",
                  "input.json: /events/0/frame: missing; expected a frame number"},
        BadScript{R"({"events": [{"frame": -1, "type": "key", "key": "r"}]})",
                  "input.json: /events/0/frame: expected a frame number (a whole number from 0)"},
        BadScript{R"({"events": [{"frame": 1.5, "type": "key", "key": "r"}]})",
                  "input.json: /events/0/frame: expected a frame number (a whole number from 0)"},
        BadScript{R"({"events": [{"frame": 1, "type": "key", "key": "r"}, {"frame": 2, "type": "down"}]})",
                  R"(input.json: /events/1: expected a "screen" or "world" point)"},
        BadScript{R"({"events": [{"frame": 1, "type": "up", "screen": [1, 2], "world": [1, 2]}]})",
                  R"(input.json: /events/0: expected "screen" or "world", not both)"},
        BadScript{R"({"events": [{"frame": 1, "type": "move", "screen": [1]}]})",
                  "input.json: /events/0/screen: expected [x, y] numbers"},
        BadScript{R"({"events": [{"frame": 1, "type": "down", "world": [1, "2"]}]})",
                  "input.json: /events/0/world: expected [x, y] numbers"},
        BadScript{
            R"({"events": [{"frame": 1, "type": "down", "screen": [1, 2], "button": 0}]})",
            R"(input.json: /events/0/button: unexpected member; expected one of "frame","type","screen","world")"},
        BadScript{R"({"events": [{"frame": 1, "type": "touch"}]})",
                  "input.json: /events/0/touches: missing; expected a list of touches"},
        BadScript{R"({"events": [{"frame": 1, "type": "touch", "touches": [{"id": 0, "phase": "began"}]}]})",
                  "input.json: /events/0/touches/0/position: missing; expected [x, y] pixels"},
        BadScript{
            R"({"events": [{"frame": 1, "type": "touch", "touches": [{"id": 0, "position": [1, 2], "phase": "lifted"}]}]})",
            R"(input.json: /events/0/touches/0/phase: expected one of "began","moved","stationary","ended")"},
        BadScript{
            R"({"events": [{"frame": 1, "type": "touch", "touches": [{"id": 0, "position": [1, 2], "phase": "began",
                   "delta": 3}]}]})",
            "input.json: /events/0/touches/0/delta: expected [x, y] numbers"},
        BadScript{
            R"({"events": [{"frame": 1, "type": "touch", "touches": [{"id": 0, "position": [1, 2], "phase": "began"},
                   {"id": 0, "position": [3, 4], "phase": "began"}]}]})",
            "input.json: /events/0/touches/1/id: expected a finger id not already in this event"},
        BadScript{R"({"events": [{"frame": 1, "type": "wheel", "amount": "up"}]})",
                  "input.json: /events/0/amount: expected a wheel amount"},
        BadScript{R"({"events": [{"frame": 1, "type": "key", "key": ""}]})",
                  "input.json: /events/0/key: expected a key name"},
        BadScript{R"({"events": [{"frame": 1, "type": "press"}]})",
                  "input.json: /events/0/button: missing; expected a button's object path"}));

TEST(ScriptFileTest, UnreadableFileNamesIt) {
  // The inner handler checks the text and then rethrows, because EXPECT_THROW must still see the
  // exception leave the block. Without the rethrow it would report that nothing was thrown;
  // without EXPECT_THROW, a call that threw nothing would pass unnoticed.
  EXPECT_THROW(
      {
        try {
          ScriptedInput::fromFile("/nonexistent/input.json");
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "/nonexistent/input.json: cannot read the input script");
          throw;
        }
      },
      std::runtime_error);
}

TEST(ScriptFileTest, FrameTimeAndSeedAreOptional) {
  auto recorded =
      ScriptedInput::fromJson(R"({"frameTime": 0.02, "seed": 9, "solver": {"stars": 3}, "events": []})", "a.json");
  // The script's 0.02 is compared as a float, so the literal needs its f suffix: the double 0.02
  // is a slightly different number.
  EXPECT_EQ(recorded->frameTime(), 0.02f);
  EXPECT_EQ(recorded->seed(), 9u);
  auto bare = ScriptedInput::fromJson(R"({"events": []})", "b.json");
  // A script with only events is valid, and the values it leaves out test as false instead of
  // being replaced by a default.
  EXPECT_FALSE(bare->frameTime());
  EXPECT_FALSE(bare->seed());
}

}  // namespace
}  // namespace sg
