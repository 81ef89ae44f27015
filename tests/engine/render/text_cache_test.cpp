// Texts drawn through the font files of the content folder, each file read from the disk once: a
// size first used late in a scene (a panel that opens after a win) reads nothing more.

#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/TextCache.h"
#include "tests/engine/prefs/TemporaryDirectory.h"

namespace sg {
namespace {

constexpr const char* kFont = "fonts/DejaVuSans-Bold";

TEST(TextCacheTest, AFontFileIsReadOnceForEverySize) {
  testing::TemporaryDirectory content;
  std::filesystem::create_directories(content.path() / "fonts");
  const std::filesystem::path file = content.path() / "fonts" / "DejaVuSans-Bold.ttf";
  std::filesystem::copy_file(std::filesystem::path(SLINGSHOT_CONTENT_DIR) / "fonts" / "DejaVuSans-Bold.ttf", file);
  OffscreenTarget target{100, 50};
  TextCache texts{target.renderer(), AssetFiles(content.path())};
  ASSERT_NE(texts.text("Level 1", TextStyle{kFont, 24}), nullptr);
  std::filesystem::remove(file);
  const TextTexture* late = texts.text("Level 1", TextStyle{kFont, 44});
  ASSERT_NE(late, nullptr) << "opened from the bytes read before";
  EXPECT_GT(late->height, 0);
}

TEST(TextCacheTest, AFontThatIsNotThereDrawsNothing) {
  testing::TemporaryDirectory content;
  OffscreenTarget target{100, 50};
  TextCache texts{target.renderer(), AssetFiles(content.path())};
  EXPECT_EQ(texts.text("Level 1", TextStyle{kFont, 24}), nullptr);
  EXPECT_EQ(texts.text("Level 1", TextStyle{kFont, 44}), nullptr);
}

}  // namespace
}  // namespace sg
