/*
 * Turns the JSON text of an input script into a list of events sorted by frame. InputScript::parse
 * reads the text into a JSON tree, then a ScriptReader walks it from the top, passing the JSON
 * path of each value down with the value. A check that fails throws an exception naming that path,
 * so a caller gets a complete script or none. Each event's type picks both the members it may have
 * and the action it becomes; no action is carried out here.
 */
#include "engine/input/InputScript.h"

#include "engine/core/JsonFault.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace sg {

namespace {

using Json = nlohmann::json;

// Holds the enum value as an int, so that one choice() serves event types and touch phases alike;
// the caller casts it back.
struct Choice {
  std::string_view name;
  int value;
};

enum class EventType { Down, Move, Up, Touch, Wheel, Key, Press };

constexpr Choice kEventTypes[] = {
    {"down", static_cast<int>(EventType::Down)},   {"move", static_cast<int>(EventType::Move)},
    {"up", static_cast<int>(EventType::Up)},       {"touch", static_cast<int>(EventType::Touch)},
    {"wheel", static_cast<int>(EventType::Wheel)}, {"key", static_cast<int>(EventType::Key)},
    {"press", static_cast<int>(EventType::Press)}};
constexpr Choice kPhases[] = {{"began", static_cast<int>(TouchPhase::Began)},
                              {"moved", static_cast<int>(TouchPhase::Moved)},
                              {"stationary", static_cast<int>(TouchPhase::Stationary)},
                              {"ended", static_cast<int>(TouchPhase::Ended)}};

template <class Names>
std::string quotedList(const Names& names) {
  std::string list;
  for (const auto& name : names) list += (list.empty() ? "\"" : ",\"") + std::string(name) + "\"";
  return list;
}

// Escapes a member name for a JSON path, where '/' separates steps and '~' starts an escape. Each
// character is replaced once, in a single pass, so "a/b" becomes "a~1b" and "~1" becomes "~01"
// rather than being mistaken for an escaped slash.
std::string pointerToken(std::string_view key) {
  std::string token;
  for (char c : key) token += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
  return token;
}

/// Reads one script, failing with the file and the JSON path of the first bad value.
class ScriptReader {
 public:
  explicit ScriptReader(const std::string& file) : file_(file) {}

  InputScript script(const Json& root) const {
    expectObject(root, "");
    onlyMembers(root, "", {"frameTime", "events", "seed", "solver"});
    InputScript script;
    if (root.contains("frameTime")) {
      float seconds = number(root["frameTime"], "/frameTime", "a frame time in seconds above 0");
      // The check is on the float, so a positive number too small for one, which rounds to 0, is
      // refused as well.
      if (seconds <= 0) fail("/frameTime", "expected a frame time in seconds above 0");
      script.frameTime = seconds;
    }
    if (root.contains("seed")) {
      const Json& seed = root["seed"];
      // Only an integer written without sign or fraction counts as unsigned here: 7 passes, -1 and
      // 7.0 are refused.
      if (!seed.is_number_unsigned()) fail("/seed", "expected a seed (a whole number from 0)");
      script.seed = seed.get<std::uint64_t>();
    }
    if (root.contains("solver") && !root["solver"].is_object()) fail("/solver", "expected an object");
    const Json& events = member(root, "", "events", "a list of events");
    if (!events.is_array()) fail("/events", "expected a list of events");
    for (std::size_t i = 0; i < events.size(); ++i)
      script.events.push_back(event(events[i], "/events/" + std::to_string(i)));
    // Frames 5, 2, 5 become 2, 5, 5 with the two 5s still in file order. ScriptedInput::poll stops
    // at the first event of a later frame, so it depends on this order. Each place was set before
    // sorting and keeps the event's index in the file.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
  }

 private:
  ScriptEvent event(const Json& value, const std::string& at) const {
    expectObject(value, at);
    ScriptEvent event;
    event.place = file_ + ": " + at;
    // The type is read first because the members allowed beside it depend on it. An unknown type
    // therefore fails before any unexpected member is reported.
    auto type = static_cast<EventType>(choice(member(value, at, "type", "an event type"), at + "/type", kEventTypes));
    event.frame = wholeNumber(member(value, at, "frame", "a frame number"), at + "/frame",
                              "a frame number (a whole number from 0)");
    switch (type) {
      case EventType::Down:
        event.action = pointer(value, at, PointerChange::Down);
        break;
      case EventType::Move:
        event.action = pointer(value, at, PointerChange::Move);
        break;
      case EventType::Up:
        event.action = pointer(value, at, PointerChange::Up);
        break;
      case EventType::Touch:
        onlyMembers(value, at, {"frame", "type", "touches"});
        event.action = touches(member(value, at, "touches", "a list of touches"), at + "/touches");
        break;
      case EventType::Wheel:
        onlyMembers(value, at, {"frame", "type", "amount"});
        event.action =
            WheelAction{number(member(value, at, "amount", "a wheel amount"), at + "/amount", "a wheel amount")};
        break;
      case EventType::Key:
        onlyMembers(value, at, {"frame", "type", "key"});
        // Lower case matters because Input::getKeyDown looks for the exact string: "R" in a script
        // is stored as "r".
        event.action = KeyAction{lowerCase(text(member(value, at, "key", "a key name"), at + "/key", "a key name"))};
        break;
      case EventType::Press:
        onlyMembers(value, at, {"frame", "type", "button"});
        event.action = PressAction{
            text(member(value, at, "button", "a button's object path"), at + "/button", "a button's object path")};
        break;
    }
    return event;
  }

  PointerAction pointer(const Json& value, const std::string& at, PointerChange change) const {
    onlyMembers(value, at, {"frame", "type", "screen", "world"});
    bool screen = value.contains("screen"), world = value.contains("world");
    // Equal flags mean both members or neither, and either case leaves no single point to use.
    if (screen == world)
      fail(at, screen ? "expected \"screen\" or \"world\", not both" : "expected a \"screen\" or \"world\" point");
    const char* key = screen ? "screen" : "world";
    return {change, point(value[key], at + "/" + key), world};
  }

  TouchAction touches(const Json& list, const std::string& at) const {
    if (!list.is_array()) fail(at, "expected a list of touches");
    TouchAction action;
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::string touchAt = at + "/" + std::to_string(i);
      const Json& value = list[i];
      expectObject(value, touchAt);
      onlyMembers(value, touchAt, {"id", "position", "delta", "phase"});
      ScriptedTouch touch;
      touch.id = static_cast<int>(wholeNumber(member(value, touchAt, "id", "a finger id"), touchAt + "/id",
                                              "a finger id (a whole number from 0)"));
      // TouchTracker finds a touch by its finger id, so two entries with one id would act on the
      // same touch.
      bool repeated = std::any_of(action.touches.begin(), action.touches.end(),
                                  [&](const ScriptedTouch& other) { return other.id == touch.id; });
      if (repeated) fail(touchAt + "/id", "expected a finger id not already in this event");
      touch.position = point(member(value, touchAt, "position", "[x, y] pixels"), touchAt + "/position");
      if (value.contains("delta")) touch.delta = point(value["delta"], touchAt + "/delta");
      touch.phase = static_cast<TouchPhase>(
          choice(member(value, touchAt, "phase", "a touch phase"), touchAt + "/phase", kPhases));
      action.touches.push_back(touch);
    }
    return action;
  }

  [[noreturn]] void fail(const std::string& at, const std::string& what) const {
    throw std::runtime_error(file_ + ": " + (at.empty() ? "top level" : at) + ": " + what);
  }

  void expectObject(const Json& value, const std::string& at) const {
    if (!value.is_object()) fail(at, "expected an object");
  }

  // The returned reference points into `object` and lives only as long as it does. The test comes
  // first because operator[] on a const JSON object must not be given a missing key.
  const Json& member(const Json& object, const std::string& at, const char* key, const std::string& expected) const {
    if (!object.contains(key)) fail(at + "/" + key, "missing; expected " + expected);
    return object[key];
  }

  // The default nlohmann::json keeps members sorted by name, so with several unexpected members
  // the first by name is reported, not the first in the file.
  void onlyMembers(const Json& object, const std::string& at, std::initializer_list<std::string_view> allowed) const {
    for (const auto& [key, value] : object.items())
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
        fail(at + "/" + pointerToken(key), "unexpected member; expected one of " + quotedList(allowed));
  }

  float number(const Json& value, const std::string& at, const std::string& expected) const {
    if (!value.is_number() || !std::isfinite(value.get<double>())) fail(at, "expected " + expected);
    return value.get<float>();
  }

  // The limit is compared as an unsigned 64-bit number, before the conversion to long. Numbers
  // such as 10.0 or -1 already fail the first test.
  long wholeNumber(const Json& value, const std::string& at, const std::string& expected) const {
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > static_cast<std::uint64_t>(kMaxWhole))
      fail(at, "expected " + expected);
    return value.get<long>();
  }

  std::string text(const Json& value, const std::string& at, const std::string& expected) const {
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) fail(at, "expected " + expected);
    return value.get<std::string>();
  }

  Vec2 point(const Json& value, const std::string& at) const {
    bool pair = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
    if (!pair) fail(at, "expected [x, y] numbers");
    return {number(value[0], at + "/0", "a number"), number(value[1], at + "/1", "a number")};
  }

  // Finds the value for a word, matching case exactly, so "Down" is refused. A value that is not a
  // string skips the search and ends in the same message listing the words.
  template <std::size_t N>
  int choice(const Json& value, const std::string& at, const Choice (&choices)[N]) const {
    if (value.is_string())
      for (const Choice& c : choices)
        if (value.get_ref<const std::string&>() == c.name) return c.value;
    std::vector<std::string_view> names;
    for (const Choice& c : choices) names.push_back(c.name);
    fail(at, "expected one of " + quotedList(names));
  }

  static std::string lowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  }

  static constexpr long kMaxWhole = 1L << 31;  // frames and finger ids stay far below this
  const std::string& file_;
};

}  // namespace

// Malformed JSON and a bad value both reach the caller as std::runtime_error starting with `name`.
// Only the parsing is inside the try; the reader's own exceptions pass through as they are.
InputScript InputScript::parse(std::string_view text, const std::string& name) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& e) {
    throw std::runtime_error(name + ": " + jsonFault(text, e.what()));
  }
  return ScriptReader(name).script(root);
}

}  // namespace sg
