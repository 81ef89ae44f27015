// The house ads' catalogue: the shipped one reads, a broken one is one clear error naming the place.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/AdCatalogue.h"

namespace sg {
namespace {

// Both tests run AdCatalogue::read on a real directory, first the shipped content and then a
// temporary copy of its ads and sprites. The second test swaps one piece of text in ads.json per
// case and expects a runtime_error that names the file and the place. The pieces are matched
// literally, so an edit to the shipped ads.json can call for an edit here.
TEST(AdCatalogueTest, TheShippedCatalogueServesBothKinds) {
  AdCatalogue catalogue = AdCatalogue::read(SLINGSHOT_CONTENT_DIR);
  EXPECT_FALSE(catalogue.applicationId.empty());
  EXPECT_FALSE(catalogue.interstitials.empty());
  EXPECT_FALSE(catalogue.videos.empty());
  for (const HouseAd& ad : catalogue.videos) EXPECT_FALSE(ad.actor.empty());
}

TEST(AdCatalogueTest, ABrokenEntryNamesTheFileAndThePlace) {
  struct Case {
    std::string from, to, expected;
  };
  // The process id keeps test processes that run at the same time out of each other's directory.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("slingshot-ads-" + std::to_string(::getpid()));
  std::ifstream shipped(std::filesystem::path(SLINGSHOT_CONTENT_DIR) / "ads" / "ads.json");
  const std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
  // Just the first match in the text is replaced, which is why the expected places carry index 0,
  // as in /videos/0/picture.
  for (const Case& c :
       {Case{"https://example.com/slingshot/desert", "file:///etc/passwd",
             "/interstitials/0/link: expected an https:// address"},
        Case{"\"ads/video_stage\"", "\"ads/no_such_stage\"", "/videos/0/picture: no sprite 'ads/no_such_stage'"},
        Case{"\"loadSeconds\": 1.5", "\"loadSeconds\": -1", "/loadSeconds: expected seconds, 0 or more"},
        Case{"\"applicationId\"", "\"appId\"", "needs \"applicationId\""}}) {
    std::filesystem::create_directories(dir / "ads");
    // The catalogue checks that its pictures exist, so the copy needs the sprites too. They never
    // change between cases, and skip_existing leaves those already copied alone.
    std::filesystem::copy(std::filesystem::path(SLINGSHOT_CONTENT_DIR) / "sprites", dir / "sprites",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    // Without an overwrite option the copy would throw in the second case, where the files already
    // exist.
    std::filesystem::copy(std::filesystem::path(SLINGSHOT_CONTENT_DIR) / "ads", dir / "ads",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Starting from the shipped text again keeps one case's damage out of the next.
    std::string broken = text;
    ASSERT_NE(broken.find(c.from), std::string::npos) << c.from;
    broken.replace(broken.find(c.from), c.from.size(), c.to);
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // read() opens the file.
    std::ofstream(dir / "ads" / "ads.json") << broken;
    try {
      AdCatalogue::read(dir);
      // Unlike FAIL, this does not return, so the remaining cases still run and the directory is
      // removed.
      ADD_FAILURE() << c.to << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("ads/ads.json: "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sg
