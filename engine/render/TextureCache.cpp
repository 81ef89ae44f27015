#include "engine/render/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>

#include "engine/core/Log.h"

namespace sg {

TextureCache::TextureCache(SDL_Renderer* target, AssetFiles files) : target_(target), files_(std::move(files)) {
  SurfaceHandle pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!pixel) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
  SDL_FillRect(pixel.get(), nullptr, 0xFFFFFFFF);
  Entry entry = fromSurface(pixel.get());
  if (!entry.texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  whiteTexture_ = std::move(entry.texture);
  white_ = entry.sprite;
}

const SpriteTexture* TextureCache::sprite(const std::string& name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) it = entries_.emplace(name, load(name)).first;
  return it->second.texture ? &it->second.sprite : nullptr;
}

TextureCache::Entry TextureCache::load(const std::string& name) {
  auto file = files_.sprite(name);
  if (!file) {
    Log::warning(files_.expectedSprite(name).string() + ": no sprite '" + name + "' (.svg or .png)");
    return {};
  }
  SurfaceHandle surface(IMG_Load(file->c_str()));
  if (!surface) {
    Log::warning(file->string() + ": sprite '" + name + "' does not load: " + IMG_GetError());
    return {};
  }
  Entry entry = fromSurface(surface.get());
  if (!entry.texture) Log::warning(file->string() + ": no texture for sprite '" + name + "': " + SDL_GetError());
  return entry;
}

TextureCache::Entry TextureCache::fromSurface(SDL_Surface* surface) {
  TextureHandle texture(SDL_CreateTextureFromSurface(target_, surface));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SpriteTexture sprite{texture.get(), surface->w, surface->h};
  return {std::move(texture), sprite};
}

}  // namespace sg
