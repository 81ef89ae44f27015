#pragma once
// Input from a script (InputScript.h) for headless runs: each event acts at the start of its
// frame. The pointer stays held from "down" to "up", and touches last from "began" to "ended"
// (standing still in frames the script does not mention), as they would on a device.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Backends.h"
#include "engine/input/InputScript.h"
#include "engine/input/TouchTracker.h"

namespace sg {

class ScriptedInput : public InputBackend {
 public:
  /// Reads and checks the script at `path`; throws std::runtime_error "<file>: <json path>: <what was
  /// expected>" (the app exits with code 2). The caller owns the result.
  static std::unique_ptr<ScriptedInput> fromFile(const std::filesystem::path& path);
  /// The same from text; `nameForErrors` leads every message.
  static std::unique_ptr<ScriptedInput> fromJson(std::string_view text, const std::string& nameForErrors);

  /// The script's frame time in seconds, when it gives one.
  std::optional<float> frameTime() const { return script_.frameTime; }

  /// Applies the events of `frame` (and any earlier ones not yet applied); always true.
  bool poll(long frame, InputState& state) override;

 private:
  explicit ScriptedInput(InputScript script) : script_(std::move(script)) {}
  void apply(const ScriptEvent& event, InputState& state);
  void apply(const ScriptEvent& event, const PointerAction& action, InputState& state);
  void apply(const ScriptEvent& event, const TouchAction& action, InputState& state);
  void apply(const ScriptEvent& event, const WheelAction& action, InputState& state);
  void apply(const ScriptEvent& event, const KeyAction& action, InputState& state);
  void apply(const ScriptEvent& event, const PressAction& action, InputState& state);

  InputScript script_;
  std::size_t next_ = 0;  // the first event not yet applied
  TouchTracker touches_;
};

}  // namespace sg
