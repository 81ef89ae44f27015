#pragma once
// One entry of an input script, applied at the start of its frame.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/platform/input.h"

namespace sg {

enum class PointerChange { Down, Move, Up };

/// Pointer button 0 goes down, moves or goes up at a point.
struct PointerAction {
  PointerChange change = PointerChange::Move;
  Vec2 point;
  bool worldPoint = false;  ///< metres, placed on screen through the main camera at that frame
};

struct ScriptedTouch {
  int id = 0;
  Vec2 position;
  std::optional<Vec2> delta;  ///< default: the movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

struct TouchAction {
  std::vector<ScriptedTouch> touches;
};

struct WheelAction {
  float amount = 0;
};

struct KeyAction {
  std::string key;  ///< lower case
};

/// Presses the Button on the object at this path from the top level ("Canvas/WinPanel/NextButton").
struct PressAction {
  std::string path;
};

struct ScriptEvent {
  long frame = 0;
  std::string place;  ///< "<file>: /events/3", for log lines when the event cannot act
  std::variant<PointerAction, TouchAction, WheelAction, KeyAction, PressAction> action;
};

}  // namespace sg
