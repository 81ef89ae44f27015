#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace sg {

/// How the desktop game's window was left and how it behaves: kept between runs in
/// $XDG_CONFIG_HOME/slingshot/settings.ini (~/.config/slingshot/settings.ini), apart from the game's
/// record. Read by the app before opening the window and written when it closes.
struct DesktopSettings {
  struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
    friend bool operator==(const Placement&, const Placement&) = default;
  };
  std::optional<Placement> window;  ///< empty until a window was closed once
  bool pauseOnFocusLoss = true;     ///< a level pauses when the window loses the focus

  /// The settings file: $SLINGSHOT_CONFIG_DIR, else $XDG_CONFIG_HOME/slingshot, else
  /// $HOME/.config/slingshot, with "settings.ini"; nothing when none of them is set.
  static std::optional<std::filesystem::path> defaultFile();
  /// The settings in `file`; defaults when it is missing. A line it cannot read is `report`ed with the
  /// file and line number and skipped, so a hand-edited file never stops the game.
  static DesktopSettings load(const std::filesystem::path& file, const std::function<void(const std::string&)>& report);
  /// Writes the settings to `file` (making its folder), through a temporary file and a rename; false
  /// and `report`ed when it cannot.
  bool save(const std::filesystem::path& file, const std::function<void(const std::string&)>& report) const;
};

}  // namespace sg
