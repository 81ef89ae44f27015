/*
 * Wraps two SDL calls as sharing functions, turning a zero status into no error and anything else
 * into SDL's current error text.
 */
#include "engine/services/ShareDesktopServices.h"

#include <SDL2/SDL.h>

namespace sg {

ShareDesktopServices ShareDesktopServices::sdl() {
  auto error = [](int status) { return status == 0 ? std::nullopt : std::optional<std::string>(SDL_GetError()); };
  return {[error](const std::string& text) { return error(SDL_SetClipboardText(text.c_str())); },
          [error](const std::string& link) { return error(SDL_OpenURL(link.c_str())); }};
}

}  // namespace sg
