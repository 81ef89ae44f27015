#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sg {

/// Where the renderer finds sprite and font files under the content folder, and where it keeps
/// rasterised sprites between runs (RasterStore).
/// A sprite name is its path under content/ without extension ("sprites/balls/ball0"); the art
/// folder's own short names ("balls/ball0") resolve under content/sprites/ as well.
class AssetFiles {
 public:
  /// `content` is the content folder (the app's choice, SLINGSHOT_CONTENT_DIR by default);
  /// `rasterCache` the folder for rasterised sprites, or empty to keep none.
  explicit AssetFiles(std::filesystem::path content, std::filesystem::path rasterCache = {})
      : content_(std::move(content)), rasterCache_(std::move(rasterCache)) {}

  /// The .svg or .png file of sprite `name`, or nothing when there is neither.
  std::optional<std::filesystem::path> sprite(const std::string& name) const;
  /// The .ttf file of font `name` ("fonts/DejaVuSans-Bold"), whether or not it exists.
  std::filesystem::path font(const std::string& name) const { return content_ / (name + ".ttf"); }
  /// How messages name a missing sprite: the first file looked for.
  std::filesystem::path expectedSprite(const std::string& name) const { return content_ / (name + ".svg"); }
  const std::filesystem::path& rasterCache() const { return rasterCache_; }

 private:
  std::filesystem::path content_;
  std::filesystem::path rasterCache_;
};

}  // namespace sg
