#pragma once
// Input from a script (InputScript.h) for headless runs: each event acts at the start of its
// frame. The pointer stays held from "down" to "up", and touches last from "began" to "ended"
// (standing still in frames the script does not mention), as they would on a device.

#include <cstddef>
#include <cstdint>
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
  /// The seed the script was recorded with, when it gives one.
  std::optional<std::uint64_t> seed() const { return script_.seed; }

  /// Adds the events of `more` while the script plays (a tool that decides its input as it watches
  /// the game). Their frames must not be earlier than the frame polled next; throws
  /// std::logic_error otherwise. Plays exactly as the whole script read at once would.
  void append(const InputScript& more);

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
  long nextFrame_ = 0;    // the frame polled next
  TouchTracker touches_;
};

}  // namespace sg
