// SVG: the root element's width and height (plain numbers or "px"), else its viewBox.
// PNG: the IHDR chunk, which the format puts first, right after the signature.

#include "engine/services/FragmentSpriteSize.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/render/AssetFiles.h"

namespace sg {

namespace {

// Sizes are keyed by sprite name alone, so they hold only for the current content folder. An empty
// optional records a name that gave no size.
struct SizeCache {
  std::filesystem::path content = SLINGSHOT_CONTENT_DIR;
  std::map<std::string, std::optional<Vec2>> sizes;
};

SizeCache& cache() {
  static SizeCache instance;
  return instance;
}

// The leading space in the key keeps a search for width from matching inside stroke-width. The
// value must be in double quotes; an unclosed one counts as absent.
std::optional<std::string> attribute(const std::string& element, const std::string& name) {
  std::string key = " " + name + "=\"";
  std::size_t at = element.find(key);
  if (at == std::string::npos) return std::nullopt;
  at += key.size();
  std::size_t end = element.find('"', at);
  if (end == std::string::npos) return std::nullopt;
  return element.substr(at, end - at);
}

// A length in pixels: a number, optionally followed by "px"; percentages and other units give nothing.
std::optional<float> pixels(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  char* end = nullptr;
  float value = std::strtof(text->c_str(), &end);
  std::string unit(end);
  // Written as !(value > 0) so that NaN, which strtof accepts, is refused along with zero and
  // negatives. For "50%" the unit left over is "%", so it gives nothing.
  if (end == text->c_str() || !(value > 0) || (!unit.empty() && unit != "px")) return std::nullopt;
  return value;
}

std::optional<Vec2> svgSize(const std::string& bytes) {
  std::size_t start = bytes.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  std::string element = bytes.substr(start, bytes.find('>', start) - start);
  auto width = pixels(attribute(element, "width"));
  auto height = pixels(attribute(element, "height"));
  if (width && height) return Vec2{*width, *height};
  // Reached when either length is missing or unusable: a viewBox of "0 0 64 32" gives 64 by 32,
  // its origin being ignored.
  auto viewBox = attribute(element, "viewBox");
  if (!viewBox) return std::nullopt;
  std::istringstream numbers(*viewBox);
  float minX = 0, minY = 0, w = 0, h = 0;
  if (!(numbers >> minX >> minY >> w >> h) || !(w > 0) || !(h > 0)) return std::nullopt;
  return Vec2{w, h};
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The cast stops a byte of 0x80 or more from being sign-extended over the higher bits where char
  // is signed. Bytes 00 00 01 2C give 300.
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::optional<Vec2> pngSize(const std::string& bytes) {
  constexpr std::size_t kWidthAt = 16, kHeightAt = 20;  // signature (8), chunk length (4), "IHDR" (4)
  // The length test comes first: it keeps both bigEndian reads inside the bytes, and compare
  // throws when its start lies past the end.
  if (bytes.size() < kHeightAt + 4 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  std::uint32_t width = bigEndian(bytes, kWidthAt), height = bigEndian(bytes, kHeightAt);
  if (width == 0 || height == 0) return std::nullopt;
  return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Vec2> readWorldSize(const std::string& name) {
  auto file = AssetFiles(cache().content).sprite(name);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  auto size = FragmentSpriteSize::pixelSize(bytes.str());
  if (!size) return std::nullopt;
  // A picture of 300 by 150 pixels is 3 by 1.5 metres.
  return *size / FragmentSpriteSize::kPixelsPerMetre;
}

}  // namespace

std::optional<Vec2> FragmentSpriteSize::pixelSize(const std::string& bytes) {
  if (auto png = pngSize(bytes)) return png;
  return svgSize(bytes);
}

std::optional<Vec2> FragmentSpriteSize::of(const std::string& name) {
  auto& sizes = cache().sizes;
  auto found = sizes.find(name);
  // Failures are stored too, so a missing file is looked for once, not at every break.
  if (found == sizes.end()) found = sizes.emplace(name, readWorldSize(name)).first;
  return found->second;
}

void FragmentSpriteSize::prepare(const std::vector<std::string>& names) {
  for (const std::string& name : names) of(name);
}

void FragmentSpriteSize::useContentDirectory(std::filesystem::path directory) {
  cache().content = std::move(directory);
  // Sizes from the previous folder would otherwise keep answering for the same names.
  cache().sizes.clear();
}

}  // namespace sg
