#include "engine/input/SdlKeyName.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace sg {

namespace {
// Keys whose SDL names are symbols or differ between the main block and the keypad.
constexpr std::pair<SDL_Keycode, const char*> kNamed[] = {
    {SDLK_PLUS, "plus"},     {SDLK_KP_PLUS, "plus"},   {SDLK_EQUALS, "plus"},  // "+" sits on "=" on most layouts
    {SDLK_MINUS, "minus"},   {SDLK_KP_MINUS, "minus"}, {SDLK_KP_ENTER, "return"},
    {SDLK_PERIOD, "period"}, {SDLK_COMMA, "comma"},
};
}  // namespace

std::string keyName(SDL_Keycode key) {
  for (auto [code, name] : kNamed)
    if (code == key) return name;
  std::string name = SDL_GetKeyName(key);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

}  // namespace sg
