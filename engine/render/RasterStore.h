#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/SpriteRaster.h"

namespace sg {

/// What a rasterised picture depends on: its file's bytes (by hash) and the size it was rasterised
/// at (0 × 0: its own).
struct RasterKey {
  std::uint64_t source = 0;
  int width = 0;
  int height = 0;
};

/// Rasterised pictures kept in a folder between runs, so that a later launch reads pixels instead of
/// rasterising them. Each entry names its key, the rasteriser's version and a checksum of what it
/// holds: an entry that is stale, cut short or damaged is ignored (and written anew), never shown.
/// Entries are written whole under another name, then renamed, so a reader never sees half of one.
/// Safe to use from several threads at once.
class RasterStore {
 public:
  /// The user's folder for them: $XDG_CACHE_HOME/slingshot/rasters, else ~/.cache/slingshot/rasters;
  /// empty when neither variable is set.
  static std::filesystem::path userDirectory();
  /// A hash of `bytes` that stays the same from one run to the next.
  static std::uint64_t hashOf(std::string_view bytes);

  /// A store in `directory` (made when first written to); an empty path keeps nothing.
  explicit RasterStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

  /// The picture kept for `key`, or nothing.
  std::optional<SpriteRaster> read(const RasterKey& key) const;
  /// Keeps `raster` for `key`; a picture that is not 32 bits a pixel, or a folder that cannot be
  /// written, keeps nothing.
  void write(const RasterKey& key, const SpriteRaster& raster) const;
  /// Removes the entries used longest ago (written or read) until those left take `mostBytes` at
  /// most: each window size a player tries writes its own screen-sized pictures.
  void prune(std::uintmax_t mostBytes) const;

 private:
  std::filesystem::path fileOf(const RasterKey& key) const;

  std::filesystem::path directory_;
};

}  // namespace sg
