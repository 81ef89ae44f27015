#pragma once

#include <SDL_keyboard.h>

#include <string>

namespace sg {

/// The game's name for a key ("r", "escape", "space", "f11", "left", "plus", ...): lower case,
/// the same name for the main and keypad versions of a key; "" for an unknown key. Used by SdlInput.
std::string keyName(SDL_Keycode key);

}  // namespace sg
