// Reading a sprite's size from its file, for mapping fragments onto the texture.

#include "engine/services/FragmentSpriteSize.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/setup/GameEngine.h"

namespace sg {
namespace {

// Checks the size lookup at two levels: `pixelSize` on raw bytes from a table, and `of` on sprite
// names looked up in a content directory. The table cases need no files. The name cases depend on
// which content directory is in use, a setting shared by the whole process, so the test that loads
// its own content points it back at the real one before it ends.
struct SizeCase {
  // Becomes part of the test's name, so it must be unique here and hold only letters, digits and
  // underscores.
  const char* name;
  std::string bytes;
  std::optional<Vec2> pixels;
};

class FragmentSpriteSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FragmentSpriteSizeTest, ReadsThePixelSize) {
  EXPECT_EQ(FragmentSpriteSize::pixelSize(GetParam().bytes), GetParam().pixels);
}

std::string pngHeader(unsigned width, unsigned height) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  // The explicit length keeps the leading zero bytes; built from the literal alone, the string
  // would end at the first of them and be empty.
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  // Width then height, each as four bytes with the highest first: 640 is 0x280, so it gives 00 00
  // 02 80.
  for (unsigned value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, FragmentSpriteSizeTest,
    ::testing::Values(SizeCase{"SvgWidthAndHeight",
                               R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 10 5">)",
                               Vec2{100, 50}},
                      SizeCase{"SvgPixelUnits", R"(<?xml version="1.0"?><svg width="36px" height="96px">)",
                               Vec2{36, 96}},
                      SizeCase{"SvgViewBoxWhenSizeIsRelative",
                               R"(<svg width="100%" height="100%" viewBox="0 0 200 24">)", Vec2{200, 24}},
                      SizeCase{"SvgWithoutAnySize", R"(<svg xmlns="http://www.w3.org/2000/svg">)", std::nullopt},
                      SizeCase{"Png", pngHeader(640, 480), Vec2{640, 480}},
                      SizeCase{"NeitherFormat", "GIF89a", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FragmentSpriteSize, WorldSizeIsPixelsOverOneHundred) {
  EXPECT_EQ(FragmentSpriteSize::of("bricks/wood_long"), (Vec2{1, 0.5f}));
  EXPECT_EQ(FragmentSpriteSize::of("bricks/no_such_brick"), std::nullopt);
}

// A break reads no file: the game engine reads the sizes of a scene's sprites when it loads the scene.
TEST(FragmentSpriteSize, GameEngineReadsTheScenesSpriteSizesWhenTheSceneLoads) {
  const auto root = std::filesystem::temp_directory_path() / ("slingshot-sprite-sizes-" + std::to_string(::getpid()));
  // The stream is a temporary, so the file is flushed and closed before the engine reads it.
  auto write = [&root](const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
  };
  write("scenes/index.json", R"({"scenes": ["s"]})");
  write("scenes/s.json",
        R"({"objects": [{"name": "slab", "components": [{"type": "SpriteRenderer", "sprite": "pieces/slab"}]}]})");
  write("sprites/pieces/slab.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="40"></svg>)");
  GameEngineOptions options;
  options.contentDir = root;
  options.recordInMemory = true;
  makeGameEngine(options)->loadSceneNow("s");
  // With the file gone, the expected 300/100 by 40/100 can only come from a size kept since the
  // load.
  std::filesystem::remove(root / "sprites/pieces/slab.svg");
  EXPECT_EQ(FragmentSpriteSize::of("pieces/slab"), (Vec2{3, 0.4f}));
  FragmentSpriteSize::useContentDirectory(SLINGSHOT_CONTENT_DIR);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace sg
