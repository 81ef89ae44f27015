#pragma once
// Input from SDL events: the primary mouse button, the pointer, touches, the wheel and keys.
// SDL also turns touches into mouse events and mouse events into touches; those copies are
// ignored, since a lone touch already drives pointer button 0 here (TouchTracker).

#include <SDL_events.h>

#include <functional>
#include <map>

#include "engine/core/Backends.h"
#include "engine/input/PixelMapping.h"
#include "engine/input/TouchTracker.h"

namespace sg {

class SdlInput : public InputBackend {
 public:
  /// Starts SDL's event queue (the window opens video on top); throws std::runtime_error when SDL cannot.
  SdlInput();
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  /// `listener` sees every event before the game does (the window's resize and full-screen keys).
  void setEventListener(std::function<void(const SDL_Event&)> listener) { listener_ = std::move(listener); }

  /// Drains SDL's queue into `state`; false once the window was closed (SDL_QUIT).
  bool poll(long frame, InputState& state) override;

 private:
  void handle(const SDL_Event& event, InputState& state);
  void mouseButton(const SDL_MouseButtonEvent& event, InputState& state);
  void finger(const SDL_TouchFingerEvent& event, InputState& state);
  int fingerIdFor(SDL_FingerID sdlFinger);
  PixelMapping mapping(Uint32 windowId) const;

  TouchTracker touches_;
  std::map<SDL_FingerID, int> fingerIds_;  // SDL's finger ids to small ids, lowest free first
  std::function<void(const SDL_Event&)> listener_;
};

}  // namespace sg
