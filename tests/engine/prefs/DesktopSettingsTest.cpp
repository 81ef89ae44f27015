// The desktop settings file: the window's place and the focus-loss pause survive a round trip, a
// hand-edited line that cannot be read is named and skipped, and the file lives in the config folder.

#include "engine/prefs/DesktopSettings.h"
#include "tests/engine/prefs/FileBytes.h"
#include "tests/engine/prefs/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace sg::testing {
namespace {

class DesktopSettingsTest : public ::testing::Test {
 protected:
  // The config folder does not exist in a fresh temporary directory, so the round trip also needs
  // save to create it, and a test that writes the file by hand must create the folder first.
  std::filesystem::path file() const { return dir.path() / "config" / "settings.ini"; }
  std::function<void(const std::string&)> collect() {
    return [this](const std::string& line) { reports.push_back(line); };
  }
  TemporaryDirectory dir;
  std::vector<std::string> reports;
};

TEST_F(DesktopSettingsTest, AMissingFileGivesTheDefaults) {
  DesktopSettings settings = DesktopSettings::load(file(), collect());
  EXPECT_FALSE(settings.window);
  EXPECT_TRUE(settings.pauseOnFocusLoss);
  EXPECT_TRUE(reports.empty());
}

TEST_F(DesktopSettingsTest, WhatIsSavedIsLoadedBack) {
  DesktopSettings saved;
  // A negative coordinate has to survive the text form, and both settings differ from the
  // defaults, so a load that quietly fell back to defaults would fail the comparisons.
  saved.window = DesktopSettings::Placement{-40, 25, 1600, 900, true};
  saved.pauseOnFocusLoss = false;
  ASSERT_TRUE(saved.save(file(), collect()));
  DesktopSettings loaded = DesktopSettings::load(file(), collect());
  EXPECT_EQ(loaded.window, saved.window);
  EXPECT_FALSE(loaded.pauseOnFocusLoss);
  EXPECT_TRUE(reports.empty());
}

TEST_F(DesktopSettingsTest, ALineThatCannotBeReadIsNamedAndSkipped) {
  std::filesystem::create_directories(file().parent_path());
  writeBytes(file(),
             "# by hand\npause_on_focus_loss = no\nwindow_x = 10\nwindow_y = 20\n"
             "window_width = 800\nwindow_height = 600\nwindow_fullscreen = false\n");
  DesktopSettings loaded = DesktopSettings::load(file(), collect());
  // The skipped line leaves the default of true in place, and the window lines after it still
  // count.
  EXPECT_TRUE(loaded.pauseOnFocusLoss);
  ASSERT_TRUE(loaded.window);
  EXPECT_EQ(loaded.window->width, 800);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], file().string() + ":2: cannot read \"pause_on_focus_loss = no\"; skipped");
}

TEST_F(DesktopSettingsTest, TheFileIsInTheConfigFolderApartFromTheRecord) {
  const char* home = std::getenv("HOME");
  // Copied before HOME is changed below, since setenv may invalidate the pointer from getenv.
  const std::string oldHome = home ? home : "";
  ::setenv("XDG_CONFIG_HOME", "/home/player/.cfg", 1);
  ::unsetenv("SLINGSHOT_CONFIG_DIR");
  EXPECT_EQ(DesktopSettings::defaultFile(), std::filesystem::path("/home/player/.cfg/slingshot/settings.ini"));
  ::setenv("XDG_CONFIG_HOME", "relative", 1);
  ::setenv("HOME", "/home/player", 1);
  // A relative XDG_CONFIG_HOME is passed over, so the path falls back to .config under HOME.
  EXPECT_EQ(DesktopSettings::defaultFile(), std::filesystem::path("/home/player/.config/slingshot/settings.ini"));
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
}  // namespace sg::testing
