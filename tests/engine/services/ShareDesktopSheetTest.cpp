// The desktop share sheet: the clipboard gets the message and the link, the browser only a web link,
// a "Link copied" note shows for a moment, and every failure is logged without stopping the game.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/services/ShareDesktopSheet.h"
#include "engine/setup/GameEngine.h"
#include "game/platform/drawing.h"
#include "game/platform/log.h"

namespace sg {
namespace {

// The fixture runs the real game engine on a temporary save directory and gives the sheet two
// functions in place of the clipboard and the browser. Each records what it was handed and returns
// an error text, or nothing for success. Tests call share() and then read the recorded strings,
// the notice object in the scene and the last log lines. The notice needs frames to run before it
// can go away.
class ShareDesktopSheetTest : public ::testing::Test {
 protected:
  ShareDesktopSheetTest() {
    GameEngineOptions options;
    options.saveDir = saveDir;
    engine = makeGameEngine(options);
  }
  ~ShareDesktopSheetTest() override {
    // Members are destroyed after this body, so without the reset the engine would still be alive
    // while its save directory is removed.
    engine.reset();
    std::filesystem::remove_all(saveDir);
  }
  // The failure texts are captured by value because the returned sheet outlives these parameters.
  // What was passed is recorded even when a failure is returned.
  ShareDesktopSheet sheet(std::optional<std::string> copyFailure = {}, std::optional<std::string> openFailure = {}) {
    return ShareDesktopSheet({[this, copyFailure](const std::string& text) {
                                copied = text;
                                return copyFailure;
                              },
                              [this, openFailure](const std::string& link) {
                                opened = link;
                                return openFailure;
                              }});
  }
  static Share::Request request(std::string link) {
    Share::Request r;
    r.text = "Come and play!";
    r.attachmentPath = std::move(link);
    return r;
  }
  Ref<GameObject> notice() const { return Scene::find("ShareNotice"); }
  // Counts frames at 60 a second and drops any part of a frame: 1.5 gives 90.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine->runFrame(1.0f / 60);
  }

  // Set before the constructor's body runs, which already passes it to the engine.
  std::filesystem::path saveDir =
      std::filesystem::temp_directory_path() / ("slingshot-share-" + std::to_string(::getpid()));
  std::unique_ptr<Engine> engine;
  std::string copied, opened;
};

TEST_F(ShareDesktopSheetTest, CopiesMessageAndLinkOpensTheLinkAndShowsANoteForAMoment) {
  sheet().share(request("https://example.org/game"));
  EXPECT_EQ(copied, "Come and play! https://example.org/game");
  EXPECT_EQ(opened, "https://example.org/game");
  ASSERT_TRUE(notice());
  EXPECT_EQ(notice()->child(0)->child(0)->getComponent<Text>()->text, "Link copied");
  seconds(1.5f);
  EXPECT_TRUE(notice());
  // This makes 150 frames in all, so the note must vanish between 1.5 and 2.5 seconds after
  // sharing.
  seconds(1.0f);
  EXPECT_FALSE(notice());
}

TEST_F(ShareDesktopSheetTest, FailuresAndLinksThatAreNotWebLinksAreLoggedAndNothingElseHappens) {
  sheet("no clipboard", "no browser").share(request("https://example.org/game"));
  EXPECT_FALSE(notice());
  // The copy is tried first, so its message is the last but one. A failed copy does not stop the
  // attempt to open the link.
  EXPECT_EQ(Log::lines().back(), "Share: cannot open https://example.org/game: no browser");
  EXPECT_EQ(*(Log::lines().end() - 2), "Share: cannot copy to the clipboard: no clipboard");
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", ""}) {
    // The earlier share left its link in `opened`, which would hide whether this one was opened.
    opened.clear();
    sheet().share(request(link));
    EXPECT_EQ(opened, "") << link;
    EXPECT_EQ(Log::lines().back(), "Share: not a web link, not opened: \"" + std::string(link) + "\"");
  }
  seconds(0.1f);  // the game goes on
}

}  // namespace
}  // namespace sg
