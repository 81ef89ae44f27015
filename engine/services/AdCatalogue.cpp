/*
 * Turns the ad file into an AdCatalogue, or throws at the first fault. read opens the document and
 * lets a CatalogueReader fetch the values key by key, passing along the place of each so that an
 * error can point to it. Sprites and links are checked here, at reading time, and not when a card
 * is about to open.
 */
#include "engine/services/AdCatalogue.h"

#include "engine/render/AssetFiles.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/SceneError.h"

namespace sg {

namespace {
constexpr const char* kFile = "ads/ads.json";

class CatalogueReader {
 public:
  explicit CatalogueReader(const std::filesystem::path& contentDir) : assets_(contentDir) {}

  std::string text(const nlohmann::json& object, const char* key, const JsonPlace& place) const {
    // Indexing a const JSON object by a missing key is undefined, so contains has to come first. A
    // missing key is reported at the enclosing object, a wrong value at the key itself.
    if (!object.contains(key)) throw SceneError(place, std::string("needs \"") + key + "\"");
    return readText(object[key], place.child(key));
  }
  float seconds(const nlohmann::json& object, const char* key, const JsonPlace& place) const {
    if (!object.contains(key)) throw SceneError(place, std::string("needs \"") + key + "\"");
    float value = readFloat(object[key], place.child(key));
    // Zero is accepted and means no wait.
    if (value < 0) throw SceneError(place.child(key), "expected seconds, 0 or more");
    return value;
  }
  std::string sprite(const nlohmann::json& object, const char* key, const JsonPlace& place) const {
    std::string name = text(object, key, place);
    if (!assets_.sprite(name)) throw SceneError(place.child(key), "no sprite '" + name + "'");
    return name;
  }
  // Links go to the browser: only web addresses, nothing a command line could read as an option or a file.
  std::string link(const nlohmann::json& object, const JsonPlace& place) const {
    std::string address = text(object, "link", place);
    // rfind from position 0 can match only at the very start, which makes it a prefix test. It is
    // case-sensitive, so a scheme in capitals is refused.
    if (address.rfind("https://", 0) != 0 || address.find_first_of(" \t\r\n\"'") != std::string::npos)
      throw SceneError(place.child("link"), "expected an https:// address");
    return address;
  }
  std::vector<HouseAd> ads(const nlohmann::json& document, const char* key, const JsonPlace& root, bool videos) const {
    if (!document.contains(key)) throw SceneError(root, std::string("needs \"") + key + "\": a list of ads");
    JsonPlace place = root.child(key);
    const nlohmann::json& list = requireList(document[key], place);
    // AdsService picks a card by taking a counter modulo the list's size, so an empty list would
    // divide by zero there.
    if (list.empty()) throw SceneError(place, "needs at least one ad");
    std::vector<HouseAd> found;
    for (std::size_t i = 0; i < list.size(); ++i) {
      JsonPlace at = place.child(i);
      const nlohmann::json& entry = requireObject(list[i], at);
      // The values fill HouseAd by position, and as all its members are strings, a swapped pair
      // would still compile. Keep this order equal to the struct's. Braces evaluate left to right,
      // so the first faulty key in this order is the one reported.
      HouseAd ad{sprite(entry, "picture", at),
                 videos ? sprite(entry, "actor", at) : "",
                 text(entry, "title", at),
                 text(entry, "message", at),
                 link(entry, at),
                 text(entry, "linkLabel", at)};
      found.push_back(std::move(ad));
    }
    return found;
  }

 private:
  AssetFiles assets_;
};
}  // namespace

AdCatalogue AdCatalogue::read(const std::filesystem::path& contentDir) {
  ContentRoot root(contentDir);
  ContentFiles files(root);
  // The reference points into JSON held by `files`, which must therefore live until the last read
  // below. The catalogue gets its own strings and does not depend on it afterwards.
  const nlohmann::json& document = requireObject(files.document(kFile, nullptr), files.rootOf(kFile));
  JsonPlace place = files.rootOf(kFile);
  CatalogueReader reader(contentDir);
  AdCatalogue catalogue;
  catalogue.applicationId = reader.text(document, "applicationId", place);
  catalogue.rewardedVideoUnit = reader.text(document, "rewardedVideoUnit", place);
  catalogue.interstitialUnit = reader.text(document, "interstitialUnit", place);
  // The timings are required keys, so the defaults in the struct never stand in for one missing
  // from the file.
  catalogue.loadSeconds = reader.seconds(document, "loadSeconds", place);
  catalogue.closeButtonSeconds = reader.seconds(document, "closeButtonSeconds", place);
  catalogue.videoSeconds = reader.seconds(document, "videoSeconds", place);
  catalogue.interstitials = reader.ads(document, "interstitials", place, false);
  catalogue.videos = reader.ads(document, "videos", place, true);
  return catalogue;
}

}  // namespace sg
