#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sg {

/// What the desktop offers for sharing; each returns an error text on failure. The window run uses
/// SDL's clipboard and URL opener; tests hand in their own.
struct ShareDesktopServices {
  std::function<std::optional<std::string>(const std::string& text)> copyText;
  std::function<std::optional<std::string>(const std::string& link)> openLink;
  static ShareDesktopServices sdl();
};

}  // namespace sg
