#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <unordered_map>

#include "engine/render/AssetFiles.h"
#include "engine/render/SdlHandles.h"

namespace sg {

/// A sprite's texture and its size in the picture's own pixels (100 of them make a world metre).
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

/// Sprite textures by name, each read and rasterised once (SVG through SDL2_image's nanosvg).
/// Owned by the Renderer; the textures belong to its SDL_Renderer and die with this cache.
class TextureCache {
 public:
  /// `target` must outlive the cache.
  TextureCache(SDL_Renderer* target, AssetFiles files);

  /// Sprite `name`, loaded on first use; nullptr when it cannot be loaded (logged once per name).
  const SpriteTexture* sprite(const std::string& name);
  /// A 1×1 white texture for plain colour fills.
  const SpriteTexture& white() const { return white_; }

 private:
  struct Entry {
    TextureHandle texture;
    SpriteTexture sprite;
  };
  Entry load(const std::string& name);
  Entry fromSurface(SDL_Surface* surface);

  SDL_Renderer* target_;
  AssetFiles files_;
  std::unordered_map<std::string, Entry> entries_;
  TextureHandle whiteTexture_;
  SpriteTexture white_;
};

}  // namespace sg
