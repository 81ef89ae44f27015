/*
 * Keeps sprite textures by name, decoding files on several threads and making the textures on the
 * calling one. prepare, fitScreen and sprite all go through load, which stores an entry for each
 * name it is given, an empty one on failure, so sprite does not retry a failed name. screen_ is
 * the size used for rasterising and only grows; when it does, the entries marked reduced are
 * loaded again in place, so a SpriteTexture pointer stays valid while the texture inside it
 * changes.
 */
#include "engine/render/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"

namespace sg {

namespace {
constexpr unsigned kMostWorkers = 8;
}

TextureCache::TextureCache(SDL_Renderer* target, AssetFiles files) : target_(target), files_(std::move(files)) {
  // Load the image codecs here, once, rather than racing for them on the worker threads.
  IMG_Init(IMG_INIT_PNG);
  SurfaceHandle pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!pixel) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
  SDL_FillRect(pixel.get(), nullptr, 0xFFFFFFFF);
  Entry entry = fromSurface(pixel.get());
  if (!entry.texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  whiteTexture_ = std::move(entry.texture);
  // white_ holds only a raw pointer to the texture; whiteTexture_ keeps it alive.
  white_ = entry.sprite;
}

// Scales the area's edges to fractions of the picture, then applies them to the frame. With height
// 100, area.y 10 and area.h 40 the fractions are 0.1 and 0.5; in a frame from y 0 to 10 that gives
// 1 to 5 with y down, but 5 to 9 with y up, measured from max.y.
std::pair<Vec2, Vec2> SpriteTexture::placedArea(Vec2 min, Vec2 max, bool yDown) const {
  float left = area.x / width, right = (area.x + area.w) / width;
  float top = area.y / height, bottom = (area.y + area.h) / height;
  Vec2 size = max - min;
  if (yDown) return {{min.x + size.x * left, min.y + size.y * top}, {min.x + size.x * right, min.y + size.y * bottom}};
  return {{min.x + size.x * left, max.y - size.y * bottom}, {min.x + size.x * right, max.y - size.y * top}};
}

// With width 200, area.x 50 and area.w 100, a picture u of 0.5 stays 0.5, while 0.1 becomes -0.3,
// outside the texture.
Vec2 SpriteTexture::textureUv(Vec2 pictureUv) const {
  return {(pictureUv.x * width - area.x) / area.w, (pictureUv.y * height - area.y) / area.h};
}

void TextureCache::prepare(const std::vector<std::string>& names, SDL_Point screen) {
  // Comes first so that the missing sprites are rasterised at the grown size.
  fitScreen(screen);
  std::vector<std::string> missing;
  for (const std::string& name : names)
    if (!entries_.count(name)) missing.push_back(name);
  load(missing, screen_);
}

void TextureCache::fitScreen(SDL_Point screen) {
  if (screen.x <= screen_.x && screen.y <= screen_.y) return;
  // Each axis grows by itself: 1280x720 followed by 1000x900 gives 1280x900.
  screen_ = {std::max(screen.x, screen_.x), std::max(screen.y, screen_.y)};
  std::vector<std::string> reduced;
  for (const auto& [name, entry] : entries_)
    if (entry.reduced) reduced.push_back(name);
  load(reduced, screen_);
}

const SpriteTexture* TextureCache::sprite(const std::string& name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    load({name}, screen_);
    // This lookup finds an entry even after a failed load, so the iterator may be dereferenced.
    it = entries_.find(name);
  }
  return it->second.texture ? &it->second.sprite : nullptr;
}

void TextureCache::load(const std::vector<std::string>& names, SDL_Point screen) {
  if (names.empty()) return;
  std::vector<std::optional<std::filesystem::path>> files;
  // Paths are looked up before the threads start, so the workers never touch files_.
  for (const std::string& name : names) files.push_back(files_.sprite(name));
  std::vector<SpriteRaster> rasters(names.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic counter gives each index to one thread, so writes to rasters never overlap and
    // need no lock.
    for (std::size_t i = next++; i < names.size(); i = next++)
      if (files[i]) rasters[i] = SpriteRaster::of(*files[i], screen);
  };
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  unsigned workers = std::min<unsigned>(
      {kMostWorkers, std::max(1u, std::thread::hardware_concurrency()), static_cast<unsigned>(names.size())});
  std::vector<std::jthread> threads;
  // Starts at 1 because this thread works as well: three names on eight cores start two threads.
  for (unsigned i = 1; i < workers; ++i) threads.emplace_back(work);
  work();
  // Destroying a jthread joins it, so the rasters are complete before they are read below.
  threads.clear();
  // Textures belong to the SDL_Renderer, which only this thread may touch.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!files[i]) {
      Log::warning(files_.expectedSprite(names[i]).string() + ": no sprite '" + names[i] + "' (.svg or .png)");
      entries_[names[i]] = {};
      continue;
    }
    if (!rasters[i].pixels) {
      Log::warning(files[i]->string() + ": sprite '" + names[i] + "' " + rasters[i].error);
      entries_[names[i]] = {};
      continue;
    }
    Entry entry = fromRaster(rasters[i]);
    if (!entry.texture)
      Log::warning(files[i]->string() + ": no texture for sprite '" + names[i] + "': " + SDL_GetError());
    entries_[names[i]] = std::move(entry);
  }
}

TextureCache::Entry TextureCache::fromRaster(const SpriteRaster& raster) {
  Entry entry = fromSurface(raster.pixels.get());
  // Replaces the surface's size, which is smaller than the picture's when it was reduced or its
  // margins were cut.
  entry.sprite.width = raster.width;
  entry.sprite.height = raster.height;
  entry.sprite.opaque = raster.opaque;
  entry.sprite.area = raster.area;
  entry.reduced = raster.reduced;
  return entry;
}

TextureCache::Entry TextureCache::fromSurface(SDL_Surface* surface) {
  TextureHandle texture(SDL_CreateTextureFromSurface(target_, surface));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SpriteTexture sprite{texture.get(),
                       surface->w,
                       surface->h,
                       false,
                       {0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)}};
  return {std::move(texture), sprite};
}

}  // namespace sg
