#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/AssetFiles.h"
#include "engine/render/RasterBatch.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SpriteRaster.h"

namespace sg {

/// A sprite's texture and its size in the picture's own pixels (100 of them make a world metre).
/// The texture itself may hold fewer pixels than that (a backdrop rasterised for the screen), and
/// only part of the picture (`area`, when its margins are clear).
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  bool opaque = false;         ///< no transparent pixel: drawn without blending when upright and untinted
  SDL_FRect area{0, 0, 0, 0};  ///< the part of the picture the texture holds, in its own pixels (y down)

  /// Where the texture goes when the whole picture fills [min, max] of a frame whose y is up
  /// (`yDown` false) or down: [min, max] cut to `area`.
  std::pair<Vec2, Vec2> placedArea(Vec2 min, Vec2 max, bool yDown = false) const;
  /// A texture coordinate of the whole picture as one of the texture.
  Vec2 textureUv(Vec2 pictureUv) const;
};

/// Sprite textures by name, each read and rasterised once (SVG through SDL2_image's nanosvg).
/// Owned by the Renderer; the textures belong to its SDL_Renderer and die with this cache.
class TextureCache {
 public:
  /// `target` must outlive the cache.
  TextureCache(SDL_Renderer* target, AssetFiles files);

  /// Takes the pictures of `batch`, started earlier, at the next prepare for the screen it was
  /// started for (for another screen they are dropped and rasterised again).
  void expect(std::unique_ptr<RasterBatch> batch) { expected_ = std::move(batch); }
  /// Reads and rasterises the sprites `names` not yet held on worker threads, for a `screen`-sized
  /// surface, and makes their textures before returning.
  void prepare(const std::vector<std::string>& names, SDL_Point screen);
  /// Rasterises again, for the larger `screen`, the sprites that were cut down for a smaller one.
  /// Does nothing unless `screen` is wider or taller than the one they were rasterised for.
  void fitScreen(SDL_Point screen);
  /// Sprite `name`, loaded on first use when prepare did not; nullptr when it cannot be loaded
  /// (logged once per name).
  const SpriteTexture* sprite(const std::string& name);
  /// A 1×1 white texture for plain colour fills.
  const SpriteTexture& white() const { return white_; }

 private:
  struct Entry {
    TextureHandle texture;
    SpriteTexture sprite;
    bool reduced = false;
  };
  /// Rasterises `names` (which must not be held yet, or be replaced) in parallel into entries.
  void load(const std::vector<std::string>& names, SDL_Point screen);
  /// Makes the textures of a finished batch's pictures, replacing entries of the same names.
  void adopt(RasterBatch& batch);
  Entry fromRaster(const SpriteRaster& raster);
  Entry fromSurface(SDL_Surface* surface);

  SDL_Renderer* target_;
  AssetFiles files_;
  std::unordered_map<std::string, Entry> entries_;
  SDL_Point screen_{0, 0};  // the surface size the held sprites were rasterised for
  std::unique_ptr<RasterBatch> expected_;
  TextureHandle whiteTexture_;
  SpriteTexture white_;
};

}  // namespace sg
