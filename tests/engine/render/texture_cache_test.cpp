// Sprite textures made ahead of the first frame: pictures larger than the screen rasterised for
// it (and again when the screen grows), clear margins left out, opaque pictures told apart, and bad
// names answered once; pictures rasterised ahead taken only for the screen they were made for.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/prefs/TemporaryDirectory.h"

namespace sg {
namespace {

class TextureCacheTest : public ::testing::Test {
 protected:
  TextureCacheTest() {
    std::filesystem::create_directories(content.path() / "sprites");
    // A backdrop four screens wide, and a small sprite with a transparent half.
    write(
        "wide",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200"><rect width="400" height="200" fill="#3366cc"/></svg>)");
    write(
        "small",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="20" height="20" fill="#cc3333"/></svg>)");
  }
  void write(const std::string& name, const std::string& svg) {
    std::ofstream(content.path() / "sprites" / (name + ".svg")) << svg;
  }
  static SDL_Point pixelsOf(const SpriteTexture& sprite) {
    SDL_Point size{0, 0};
    SDL_QueryTexture(sprite.texture, nullptr, nullptr, &size.x, &size.y);
    return size;
  }

  testing::TemporaryDirectory content;
  OffscreenTarget target{100, 50};
  TextureCache cache{target.renderer(), AssetFiles(content.path())};
};

TEST_F(TextureCacheTest, PicturesAreRasterisedToCoverTheScreenAndCutToWhatTheyShowKeepingTheirOwnSize) {
  cache.prepare({"wide", "small"}, {100, 50});
  const SpriteTexture* wide = cache.sprite("wide");
  const SpriteTexture* small = cache.sprite("small");
  ASSERT_TRUE(wide && small);
  EXPECT_EQ(wide->width, 400);
  EXPECT_EQ(wide->height, 200);
  EXPECT_EQ(pixelsOf(*wide).x, 100);
  EXPECT_EQ(pixelsOf(*wide).y, 50);
  EXPECT_EQ(pixelsOf(*small).x, 21) << "its clear right half left out, but for one pixel";
  EXPECT_EQ(pixelsOf(*small).y, 20);
  EXPECT_FLOAT_EQ(small->area.w, 21);
  EXPECT_TRUE(wide->opaque);
  EXPECT_FALSE(small->opaque);
}

TEST_F(TextureCacheTest, AScreenThatGrowsGetsFinerPicturesAndOneThatShrinksKeepsThem) {
  cache.prepare({"wide"}, {100, 50});
  cache.fitScreen({200, 60});
  EXPECT_EQ(pixelsOf(*cache.sprite("wide")).x, 200);
  cache.fitScreen({50, 25});
  EXPECT_EQ(pixelsOf(*cache.sprite("wide")).x, 200);
  cache.fitScreen({800, 600});
  EXPECT_EQ(pixelsOf(*cache.sprite("wide")).x, 400);  // never beyond its own size
}

TEST_F(TextureCacheTest, AMissingOrBrokenSpriteIsNoTexture) {
  write("broken", "<svg this is not");
  cache.prepare({"missing", "broken", "small"}, {100, 50});
  EXPECT_EQ(cache.sprite("missing"), nullptr);
  EXPECT_EQ(cache.sprite("broken"), nullptr);
  EXPECT_NE(cache.sprite("small"), nullptr);
}

TEST_F(TextureCacheTest, PicturesRasterisedAheadServeTheScreenTheyWereMadeFor) {
  struct Case {
    SDL_Point ahead, screen;
    int pixels;  // the wide picture's width in its texture
  };
  for (Case c : {Case{{100, 50}, {100, 50}, 100}, Case{{200, 100}, {100, 50}, 100}}) {
    TextureCache fresh{target.renderer(), AssetFiles(content.path())};
    fresh.expect(std::make_unique<RasterBatch>(AssetFiles(content.path()), std::vector<std::string>{"wide"}, c.ahead));
    fresh.prepare({"wide", "small"}, c.screen);
    ASSERT_NE(fresh.sprite("wide"), nullptr);
    EXPECT_EQ(pixelsOf(*fresh.sprite("wide")).x, c.pixels) << "made ahead for " << c.ahead.x << "x" << c.ahead.y;
    EXPECT_NE(fresh.sprite("small"), nullptr) << "what the batch did not hold is rasterised then";
  }
}

}  // namespace
}  // namespace sg
