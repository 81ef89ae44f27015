/*
 * Feeds the input state from SDL's event queue, which each poll empties. Mouse, wheel and key
 * events write the state directly; finger events get a small id and go to the touch tracker, which
 * also moves the pointer for a lone finger. Positions are converted to bottom-left pixels for the
 * window each event names. The tracker's beginFrame() must come before the frame's events and
 * publish() after them.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/SdlKeyName.h"

namespace sg {

SdlInput::SdlInput() {
  // A throw here means the destructor does not run, so the quit call there is matched to a start
  // that succeeded.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL events did not start: ") + SDL_GetError());
}

SdlInput::~SdlInput() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

bool SdlInput::poll(long /*frame*/, InputState& state) {
  touches_.beginFrame();
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (listener_) listener_(event);
    // The loop goes on after a quit so that the remaining events still count. `open` is local:
    // only a poll that meets SDL_QUIT returns false.
    if (event.type == SDL_QUIT) open = false;
    handle(event, state);
  }
  touches_.publish(state);
  return open;
}

void SdlInput::handle(const SDL_Event& event, InputState& state) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      mouseButton(event.button, state);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        state.pointer = mapping(event.motion.windowID)
                            .fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which != SDL_TOUCH_MOUSEID) {
        // A flipped wheel reports reversed amounts, so -1.5 counts as 1.5.
        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        state.wheel = state.wheel + Vec2{event.wheel.preciseX, event.wheel.preciseY} * flip;
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(event.tfinger, state);
      break;
    case SDL_KEYDOWN:
      // A held key sends repeated key-downs; only the first is a press.
      if (!event.key.repeat) {
        std::string name = keyName(event.key.keysym.sym);
        if (!name.empty()) state.keysDown.insert(std::move(name));
      }
      break;
    default:
      break;
  }
}

void SdlInput::mouseButton(const SDL_MouseButtonEvent& event, InputState& state) {
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  state.pointer = mapping(event.windowID).fromWindow(static_cast<float>(event.x), static_cast<float>(event.y));
  bool down = event.type == SDL_MOUSEBUTTONDOWN;
  (down ? state.pointerDown : state.pointerUp) = true;
  state.pointerHeld = down;
}

void SdlInput::finger(const SDL_TouchFingerEvent& event, InputState& state) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  Vec2 position = mapping(event.windowID).fromNormalized(event.x, event.y);
  int id = fingerIdFor(event.fingerId);
  TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                  : TouchPhase::Moved;
  touches_.report(id, position, phase, state);
  // The mapping goes, but the tracker keeps the ended touch until the next frame, so a finger
  // landing later in this frame gets another id: 1 if 0 has just lifted and 1 is free.
  if (phase == TouchPhase::Ended) fingerIds_.erase(event.fingerId);
}

int SdlInput::fingerIdFor(SDL_FingerID sdlFinger) {
  auto found = fingerIds_.find(sdlFinger);
  if (found != fingerIds_.end()) return found->second;
  int id = 0;
  while (touches_.uses(id)) ++id;
  fingerIds_.emplace(sdlFinger, id);
  return id;
}

PixelMapping SdlInput::mapping(Uint32 windowId) const {
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
    return {{static_cast<float>(width), static_cast<float>(height)},
            {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)}};
  }
  // No window (events pushed by tests): window units are the engine's screen pixels.
  Vec2 screen{static_cast<float>(Engine::current().screenWidth()),
              static_cast<float>(Engine::current().screenHeight())};
  // Equal sizes give a scale of 1, leaving only the y flip: at height 600, y = 100 becomes 500.
  return {screen, screen};
}

}  // namespace sg
