// The file is plain "key = value" lines, so a player can edit it by hand:
//   window_x = 120          window_width = 1280     window_fullscreen = false
//   window_y = 80           window_height = 720     pause_on_focus_loss = true
// The window's place counts only when all five window keys are there.

#include "engine/prefs/DesktopSettings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace sg {
namespace {

// The first usable variable wins, and an empty one counts as unset. SLINGSHOT_CONFIG_DIR is taken
// as the directory itself, while the other two get subdirectories appended.
std::optional<std::filesystem::path> directoryFromEnvironment() {
  auto named = [](const char* name) -> std::optional<std::filesystem::path> {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
  };
  if (auto dir = named("SLINGSHOT_CONFIG_DIR")) return dir;
  // A relative XDG_CONFIG_HOME is passed over in favour of HOME, so the file's place does not hang
  // on the working directory.
  if (auto home = named("XDG_CONFIG_HOME"); home && home->is_absolute()) return *home / "slingshot";
  if (auto home = named("HOME")) return *home / ".config" / "slingshot";
  return std::nullopt;
}

std::string trimmed(const std::string& text) {
  // '\r' is among the blanks so that files with Windows line endings read the same. For "  ab "
  // the first kept index is 2 and the last 3, giving a length of 2.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<int> wholeNumber(const std::string& text) {
  int value = 0;
  auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12px" stops at 'p' and is refused, as are empty text and
  // values too large for an int.
  if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> truth(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> DesktopSettings::defaultFile() {
  auto dir = directoryFromEnvironment();
  if (!dir) return std::nullopt;
  return *dir / "settings.ini";
}

DesktopSettings DesktopSettings::load(const std::filesystem::path& file,
                                      const std::function<void(const std::string&)>& report) {
  DesktopSettings settings;
  std::ifstream in(file);
  // A file that cannot be opened, as on a first start, gives the defaults without a report.
  if (!in) return settings;
  std::map<std::string, int> numbers;
  std::optional<bool> fullscreen;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    line = trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    const auto equals = line.find('=');
    // Without '=' the whole line becomes the key and the value stays empty, which ends in the
    // report below.
    const std::string key = trimmed(line.substr(0, equals));
    const std::string value = equals == std::string::npos ? "" : trimmed(line.substr(equals + 1));
    const auto asNumber = wholeNumber(value);
    const auto asTruth = truth(value);
    // A known key with an unreadable value also falls through to the report. When a key is
    // repeated, its last readable value wins.
    if ((key == "window_x" || key == "window_y" || key == "window_width" || key == "window_height") && asNumber) {
      numbers[key] = *asNumber;
    } else if (key == "window_fullscreen" && asTruth) {
      fullscreen = asTruth;
    } else if (key == "pause_on_focus_loss" && asTruth) {
      settings.pauseOnFocusLoss = *asTruth;
    } else {
      report(file.string() + ":" + std::to_string(number) + ": cannot read \"" + line + "\"; skipped");
    }
  }
  // Only the four number keys can enter the map and a repeated key shares its entry, so a size of
  // 4 means all are present. Positions may be negative, but width and height may not be zero or
  // less.
  if (numbers.size() == 4 && fullscreen && numbers["window_width"] > 0 && numbers["window_height"] > 0) {
    settings.window = Placement{numbers["window_x"], numbers["window_y"], numbers["window_width"],
                                numbers["window_height"], *fullscreen};
  }
  return settings;
}

bool DesktopSettings::save(const std::filesystem::path& file,
                           const std::function<void(const std::string&)>& report) const {
  std::ostringstream text;
  if (window) {
    text << "window_x = " << window->x << "\nwindow_y = " << window->y << "\nwindow_width = " << window->width
         << "\nwindow_height = " << window->height
         << "\nwindow_fullscreen = " << (window->fullscreen ? "true" : "false") << "\n";
  }
  text << "pause_on_focus_loss = " << (pauseOnFocusLoss ? "true" : "false") << "\n";
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // The text goes to a file beside the real one, which the rename then replaces, so a failed write
  // leaves the old settings whole.
  const std::filesystem::path temporary = file.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << text.str();
    // Flushing brings a failed open or a full disk to light here; the destructor would swallow it.
    // The block then closes the file before the rename.
    if (!out.flush()) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) std::filesystem::rename(temporary, file, error);
  if (error) report("cannot write the settings " + file.string() + ": " + error.message());
  return !error;
}

}  // namespace sg
