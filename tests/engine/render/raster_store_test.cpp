// Rasterised sprites kept between runs: read back as they were decoded, and never taken when the
// entry is damaged, stale or for another size (the sprite is decoded again and kept anew).

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>

#include "engine/render/RasterStore.h"
#include "engine/render/SpriteRaster.h"
#include "tests/engine/prefs/TemporaryDirectory.h"

namespace sg {
namespace {

// The tests that read an entry by key repeat these numbers as 100 and 50.
constexpr SDL_Point kScreen{100, 50};
// Four screens wide, so rasterised below its own size, with a clear margin that is cut away.
constexpr const char* kWide =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200"><rect width="200" height="200" fill="#3366cc"/><circle cx="60" cy="60" r="50" fill="#ffcc00" fill-opacity="0.5"/></svg>)";

// Compares two ways to the same picture: decoded() goes through a separate store given no
// directory and serves as the reference, while throughStore() uses the store under test, which may
// read or write an entry.
class RasterStoreTest : public ::testing::Test {
 protected:
  RasterStoreTest() { write(kWide); }
  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything decodes it.
  void write(const std::string& svg) { std::ofstream(file, std::ios::binary | std::ios::trunc) << svg; }
  SpriteRaster decoded() const { return SpriteRaster::of(file, kScreen, RasterStore({})); }
  SpriteRaster throughStore() const { return SpriteRaster::of(file, kScreen, store); }
  // Takes the first file the directory lists, so it is meaningful only while there is exactly one;
  // an empty directory must not reach this dereference.
  std::filesystem::path entry() const { return *std::filesystem::directory_iterator(kept.path() / "rasters"); }

  static void expectSame(const SpriteRaster& a, const SpriteRaster& b) {
    ASSERT_TRUE(a.pixels && b.pixels);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.opaque, b.opaque);
    EXPECT_EQ(a.reduced, b.reduced);
    EXPECT_EQ(std::memcmp(&a.area, &b.area, sizeof a.area), 0);
    // Format and size are asserted first because the row loop takes its bounds from `a` and would
    // read past the pixels of a smaller `b`.
    ASSERT_EQ(a.pixels->format->format, b.pixels->format->format);
    ASSERT_EQ(a.pixels->w, b.pixels->w);
    ASSERT_EQ(a.pixels->h, b.pixels->h);
    // Goes row by row because the pitch may exceed width times 4, and the padding bytes are not
    // part of the picture.
    for (int y = 0; y < a.pixels->h; ++y)
      ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(a.pixels->pixels) + y * a.pixels->pitch,
                            static_cast<const Uint8*>(b.pixels->pixels) + y * b.pixels->pitch, a.pixels->w * 4),
                0)
          << "row " << y;
  }

  // Members are initialised in this order, so both directories must be declared before the paths
  // built from them.
  testing::TemporaryDirectory content, kept;
  std::filesystem::path file = content.path() / "wide.svg";
  RasterStore store{kept.path() / "rasters"};
};

TEST_F(RasterStoreTest, AKeptPictureReadsBackAsItWasDecoded) {
  SpriteRaster first = throughStore();
  ASSERT_TRUE(first.pixels);
  EXPECT_TRUE(first.reduced);
  EXPECT_LT(first.area.w, 400) << "the fixture's margin is cut away";
  std::ifstream in(file, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  // Rebuilds the key by hand from the file's bytes and the screen size, which shows that the entry
  // is filed by content and not by path.
  std::optional<SpriteRaster> kept = store.read({RasterStore::hashOf(bytes), 100, 50});
  ASSERT_TRUE(kept);
  expectSame(*kept, decoded());
  // The entry exists by now, so this covers the route through the store a second time.
  expectSame(throughStore(), decoded());
}

TEST_F(RasterStoreTest, AChangedFileIsDecodedAgain) {
  // Leaves an entry for the old content. The path stays the same afterwards, so only the changed
  // bytes can tell the two pictures apart.
  throughStore();
  write(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200"><rect width="400" height="200" fill="#cc3333"/></svg>)");
  expectSame(throughStore(), decoded());
}

TEST_F(RasterStoreTest, ADamagedEntryIsNeverShownAndIsWrittenAnew) {
  struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
  };
  const Damage damages[] = {
      {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
      {"a pixel changed", [](std::string& bytes) { bytes[bytes.size() - 7] ^= 0x10; }},
      {"a byte more", [](std::string& bytes) { bytes += 'x'; }},
      {"another rasteriser version", [](std::string& bytes) { bytes[8] ^= 1; }},
      {"a wider picture claimed", [](std::string& bytes) { bytes[40] ^= 1; }},
      {"the largest picture claimed",
       [](std::string& bytes) {
         // Claims 16384 x 16384 pixels, which at 4 bytes each is 1 GiB, in an entry that holds far
         // less. The size must be checked against the data that is there.
         const std::int32_t side = 16384;
         std::memcpy(&bytes[40], &side, 4);
         std::memcpy(&bytes[44], &side, 4);
       }},
      {"empty", [](std::string& bytes) { bytes.clear(); }},
  };
  for (const Damage& damage : damages) {
    // Starts each case with no entries, so entry() finds just the one that the next call writes.
    std::filesystem::remove_all(kept.path() / "rasters");
    throughStore();
    std::string bytes;
    {
      std::ifstream in(entry(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    damage.apply(bytes);
    std::ofstream(entry(), std::ios::binary | std::ios::trunc) << bytes;
    // This call meets the damaged entry: it must return the decoded picture and also replace the
    // file, which is read again below.
    expectSame(throughStore(), decoded());
    std::ifstream in(entry(), std::ios::binary);
    std::string after(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(after, bytes) << damage.name << ": the entry is written anew";
  }
}

TEST_F(RasterStoreTest, PruningRemovesThePicturesUsedLongestAgo) {
  SpriteRaster picture = decoded();
  // Made-up keys that differ only in their hash. All hold the same picture, so their entries take
  // up the same space.
  const RasterKey keys[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  for (const RasterKey& key : keys) store.write(key, picture);
  // Entries are named by their key's hash first, so in key order they were kept 3, 2 and 1 hours ago.
  std::set<std::filesystem::path> entries;
  // Directory order is unspecified; the set sorts the paths, so ages can be handed out in key
  // order.
  for (const auto& entry : std::filesystem::directory_iterator(kept.path() / "rasters")) entries.insert(entry.path());
  auto age = std::filesystem::file_time_type::clock::now() - std::chrono::hours(3);
  for (const std::filesystem::path& entry : entries) {
    std::filesystem::last_write_time(entry, age);
    age += std::chrono::hours(1);
  }
  // A read must renew the entry's time. Key 1 was the oldest at 3 hours; after this the order from
  // oldest is key 2 (2 hours), key 3 (1 hour), key 1.
  ASSERT_TRUE(store.read(keys[0])) << "read now, so no longer the oldest";
  std::uintmax_t entrySize = std::filesystem::directory_iterator(kept.path() / "rasters")->file_size();
  // Leaves room for two of the three equal entries, so exactly the oldest, key 2, has to go.
  store.prune(2 * entrySize);
  EXPECT_TRUE(store.read(keys[0]));
  EXPECT_FALSE(store.read(keys[1]));
  EXPECT_TRUE(store.read(keys[2]));
}

TEST(RasterStoreDirectoryTest, IsTheUsersCacheFolder) {
  struct Case {
    const char* cacheHome;  // nullptr: unset
    const char* home;
    std::filesystem::path expected;
  };
  // An absolute XDG_CACHE_HOME wins; a relative or unset one falls back to .cache under HOME; with
  // neither variable the result is an empty path.
  const Case cases[] = {
      {"/xdg/cache", "/home/ann", "/xdg/cache/slingshot/rasters"},
      {"relative/cache", "/home/ann", "/home/ann/.cache/slingshot/rasters"},
      {nullptr, "/home/ann", "/home/ann/.cache/slingshot/rasters"},
      {nullptr, nullptr, ""},
  };
  // Copied into strings because setenv may invalidate what getenv returned, and checked first
  // because a string cannot be built from null.
  std::string savedCache = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    c.cacheHome ? setenv("XDG_CACHE_HOME", c.cacheHome, 1) : unsetenv("XDG_CACHE_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    // EXPECT rather than ASSERT, so that a failing case still reaches the lines that restore the
    // environment.
    EXPECT_EQ(RasterStore::userDirectory(), c.expected);
  }
  // The environment belongs to the whole process, so later tests would see the last case's values.
  // An empty saved string is treated as unset.
  savedCache.empty() ? unsetenv("XDG_CACHE_HOME") : setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);
  savedHome.empty() ? unsetenv("HOME") : setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace sg
