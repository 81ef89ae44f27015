/*
 * Replays a parsed script into the input state, one frame per poll. next_ splits the event list:
 * those before it have been applied, those from it on wait in frame order, and append() adds only
 * to the waiting part. poll() applies what is due between the touch tracker's beginFrame() and
 * publish(). Pointer, wheel and key events write the state directly, touches go through the
 * tracker, and a press calls the button in the world instead of writing the state.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "game/platform/drawing.h"

namespace sg {

std::unique_ptr<ScriptedInput> ScriptedInput::fromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot read the input script");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return fromJson(text, path.string());
}

std::unique_ptr<ScriptedInput> ScriptedInput::fromJson(std::string_view text, const std::string& nameForErrors) {
  return std::unique_ptr<ScriptedInput>(new ScriptedInput(InputScript::parse(text, nameForErrors)));
}

// After poll(10) an event for frame 10 is refused and one for 11 is accepted. With `more` sorted
// by frame, as parse() leaves it, the first event is the earliest, so a refusal comes before
// anything is added.
void ScriptedInput::append(const InputScript& more) {
  for (const ScriptEvent& event : more.events) {
    if (event.frame < nextFrame_)
      throw std::logic_error(event.place + ": frame " + std::to_string(event.frame) + " has already been played");
    script_.events.push_back(event);
  }
  // Events still to come keep frame order; within a frame, those appended come last.
  std::stable_sort(script_.events.begin() + static_cast<long>(next_), script_.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
}

bool ScriptedInput::poll(long frame, InputState& state) {
  nextFrame_ = frame + 1;
  touches_.beginFrame();
  // Using <= also catches up on skipped frames: poll(5) followed by poll(8) applies the events of
  // 6, 7 and 8 in order.
  for (; next_ < script_.events.size() && script_.events[next_].frame <= frame; ++next_)
    apply(script_.events[next_], state);
  touches_.publish(state);
  return true;
}

void ScriptedInput::apply(const ScriptEvent& event, InputState& state) {
  std::visit([&](const auto& action) { apply(event, action, state); }, event.action);
}

void ScriptedInput::apply(const ScriptEvent& event, const PointerAction& action, InputState& state) {
  Vec2 point = action.point;
  if (action.worldPoint) {
    Ref<Camera> camera = Camera::main();
    if (!camera) {
      Log::warning(event.place + ": no main camera to place the world point on screen; event skipped");
      return;
    }
    point = camera->worldToScreenPoint(point).xy();
  }
  state.pointer = point;
  if (action.change == PointerChange::Down) state.pointerDown = state.pointerHeld = true;
  // A down and an up in one frame leave pointerDown and pointerUp both true and pointerHeld false.
  if (action.change == PointerChange::Up) {
    state.pointerUp = true;
    state.pointerHeld = false;
  }
}

void ScriptedInput::apply(const ScriptEvent&, const TouchAction& action, InputState& state) {
  for (const ScriptedTouch& touch : action.touches)
    touches_.report(touch.id, touch.position, touch.phase, state, touch.delta);
}

void ScriptedInput::apply(const ScriptEvent&, const WheelAction& action, InputState& state) {
  // Amounts add up, so 1.5 and 0.5 in one frame raise it by 2.
  state.wheel.y += action.amount;
}

void ScriptedInput::apply(const ScriptEvent&, const KeyAction& action, InputState& state) {
  state.keysDown.insert(action.key);
}

void ScriptedInput::apply(const ScriptEvent& event, const PressAction& action, InputState&) {
  GameObject* object = findObjectByPath(Engine::current().world(), action.path);
  Ref<Button> button = object ? object->getComponent<Button>() : Ref<Button>();
  if (!button) {
    Log::warning(event.place + ": no button at \"" + action.path + "\"; press skipped");
  } else if (!button->isActiveAndEnabled() || !button->interactable) {
    Log::warning(event.place + ": the button at \"" + action.path +
                 "\" is inactive or not interactable; press skipped");
  } else {
    // Runs at once, before the frame's later events are applied.
    button->press();
  }
}

}  // namespace sg
