#pragma once
// The menu with its ad manager and ball store, over the advertising service in a chosen mode;
// levels come from the shipped content, optionally with a store of their own.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/platform/log.h"
#include "game/store/StorePanel.h"
#include "tests/game/support/GameFixture.h"

namespace sg {

class AdsFixture : public GameFixture {
 protected:
  static constexpr const char* Loaded = "HandleRewardBasedVideoLoaded event received";
  static constexpr const char* Opened = "HandleRewardBasedVideoOpened event received";
  static constexpr const char* Closed = "HandleRewardBasedVideoClosed event received";
  static constexpr const char* AdLoaded = "HandleAdLoaded event received";
  static constexpr const char* AdOpened = "HandleAdOpened event received";

  /// Starts on the menu and opens its store; with `storeInLevels`, every level's canvas carries an
  /// open store too; `loadSeconds` replaces the house ads' load time (both in a copy of the content).
  void startOnMenu(AdsMode mode, bool storeInLevels = false, const char* loadSeconds = nullptr) {
    adsMode = mode;
    std::filesystem::path dir = SLINGSHOT_CONTENT_DIR;
    if (storeInLevels || loadSeconds) {  // a copy to change
      dir = tempDir / "content";
      std::filesystem::copy(SLINGSHOT_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
    }
    if (loadSeconds)
      replaceIn(dir / "ads" / "ads.json", "\"loadSeconds\": 1.5", std::string("\"loadSeconds\": ") + loadSeconds);
    if (storeInLevels) addStoreToLevels(dir);
    load("menu", dir);
    frames(1);
    press("Canvas/MainPanel/StoreButton");
    frames(1);
  }

  /// How many times `line` was logged since the test began.
  long logged(std::string_view line) const {
    std::vector<std::string> lines = Log::since(logMark_);
    return std::count(lines.begin(), lines.end(), line);
  }
  /// Runs frames until `line` has been logged `times` times in all.
  bool untilLogged(std::string_view line, long times = 1, int limit = 600) {
    return frameUntil([&] { return logged(line) >= times; }, limit);
  }
  bool cardUp() const { return static_cast<bool>(object("HouseAd")); }
  void pressCard(const std::string& button) { press("HouseAd/Card/" + button); }

  /// Part `part` of look `look` of the store: "Picture/Ball", "Lock", "Lock/Padlock", "Sign".
  Image& look(int look, const std::string& part) const {
    return component<Image>("Canvas/StorePanel/Card/Balls/" + std::to_string(look + 1) + "/" + part);
  }
  bool lockShown(int look) const {
    return this->look(look, "Lock").enabled() && this->look(look, "Lock/Padlock").enabled();
  }
  void tapLook(int look) { press("Canvas/StorePanel/Card/Balls/" + std::to_string(look + 1)); }

 private:
  static void replaceIn(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(text.find(from), std::string::npos) << file << " has no " << from;
    text.replace(text.find(from), from.size(), to);
    std::ofstream(file) << text;
  }
  static void addStoreToLevels(const std::filesystem::path& dir) {
    const std::string panel = R"({"template": "templates/ui_loss_panel.json"})";
    replaceIn(dir / "templates" / "level_play.json", panel,
              panel + R"(, {"template": "templates/ui_store_panel.json", "active": true})");
  }

  std::size_t logMark_ = Log::count();
};

}  // namespace sg
