/*
 * Keeps one texture per sprite name, made from pictures that a RasterBatch decodes. Whether names
 * come from prepare, from a grown screen or from a first use in sprite, they pass through load to
 * adopt, which makes the textures on the calling thread and logs failures. The remembered screen
 * size only grows, and decides how large reduced pictures are rasterised.
 */
#include "engine/render/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"

namespace sg {

TextureCache::TextureCache(SDL_Renderer* target, AssetFiles files) : target_(target), files_(std::move(files)) {
  // Load the image codecs here, once, rather than racing for them on the worker threads.
  IMG_Init(IMG_INIT_PNG);
  SurfaceHandle pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!pixel) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
  SDL_FillRect(pixel.get(), nullptr, 0xFFFFFFFF);
  Entry entry = fromSurface(pixel.get());
  if (!entry.texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  // Moving the handle does not move the texture, so the pointer inside entry.sprite stays valid.
  whiteTexture_ = std::move(entry.texture);
  white_ = entry.sprite;
}

// Finds where the kept part lies when the whole picture is placed from `min` to `max`. For a
// picture 100 high whose area starts at 10 and is 30 high, placed from 0 to 10, that is 1 to 4
// with y down and 6 to 9 with y up, where the top is measured from `max`.
std::pair<Vec2, Vec2> SpriteTexture::placedArea(Vec2 min, Vec2 max, bool yDown) const {
  float left = area.x / width, right = (area.x + area.w) / width;
  float top = area.y / height, bottom = (area.y + area.h) / height;
  Vec2 size = max - min;
  if (yDown) return {{min.x + size.x * left, min.y + size.y * top}, {min.x + size.x * right, min.y + size.y * bottom}};
  return {{min.x + size.x * left, max.y - size.y * bottom}, {min.x + size.x * right, max.y - size.y * top}};
}

// Converts a position on the whole picture to one on the cropped texture. With a width of 100 and
// an area from 20 to 70, 0.2 becomes 0, 0.45 becomes 0.5 and 0.7 becomes 1; positions outside the
// area fall outside 0 to 1.
Vec2 SpriteTexture::textureUv(Vec2 pictureUv) const {
  return {(pictureUv.x * width - area.x) / area.w, (pictureUv.y * height - area.y) / area.h};
}

void TextureCache::prepare(const std::vector<std::string>& names, SDL_Point screen) {
  fitScreen(screen);
  // The early batch is used only if it was rasterised for exactly this screen size; otherwise it
  // is dropped and its sprites load below. Adopting first keeps its names out of `missing`.
  if (expected_ && expected_->screen().x == screen_.x && expected_->screen().y == screen_.y) adopt(*expected_);
  expected_.reset();
  std::vector<std::string> missing;
  for (const std::string& name : names)
    if (!entries_.count(name)) missing.push_back(name);
  load(missing, screen_);
}

void TextureCache::fitScreen(SDL_Point screen) {
  if (screen.x <= screen_.x && screen.y <= screen_.y) return;
  // Each side grows by itself: 1280×720 followed by 1000×900 gives 1280×900. Only reduced pictures
  // depend on the screen, so the others are not loaded again.
  screen_ = {std::max(screen.x, screen_.x), std::max(screen.y, screen_.y)};
  std::vector<std::string> reduced;
  for (const auto& [name, entry] : entries_)
    if (entry.reduced) reduced.push_back(name);
  load(reduced, screen_);
}

// A sprite not prepared beforehand is loaded here, and the caller waits for it. Failed sprites
// keep an entry without a texture, so later calls return nullptr without another load or warning.
const SpriteTexture* TextureCache::sprite(const std::string& name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    load({name}, screen_);
    it = entries_.find(name);
  }
  return it->second.texture ? &it->second.sprite : nullptr;
}

void TextureCache::load(const std::vector<std::string>& names, SDL_Point screen) {
  if (names.empty()) return;
  RasterBatch batch(files_, names, screen);
  adopt(batch);
}

void TextureCache::adopt(RasterBatch& batch) {
  std::map<std::string, std::string> warnings;  // told by name once all are in, whichever came first
  // Textures belong to the SDL_Renderer, which only this thread may touch.
  while (std::optional<RasterBatch::Picture> picture = batch.next()) {
    const std::string& name = picture->name;
    // The new texture is made before the old one goes, so that it never has the old one's address.
    Entry entry = picture->raster.pixels ? fromRaster(picture->raster) : Entry{};
    if (!picture->file) {
      warnings[name] = files_.expectedSprite(name).string() + ": no sprite '" + name + "' (.svg or .png)";
    } else if (!picture->raster.pixels) {
      warnings[name] = picture->file->string() + ": sprite '" + name + "' " + picture->raster.error;
    } else if (!entry.texture) {
      warnings[name] = picture->file->string() + ": no texture for sprite '" + name + "': " + SDL_GetError();
    }
    // Replacing an entry frees its old texture, so texture pointers taken from it earlier must not
    // be used after this.
    entries_[name] = std::move(entry);
  }
  for (const auto& [name, warning] : warnings) Log::warning(warning);
}

TextureCache::Entry TextureCache::fromRaster(const SpriteRaster& raster) {
  Entry entry = fromSurface(raster.pixels.get());
  // The surface may be reduced or cropped, so its size gives way to the picture's own, the unit in
  // which `area` is measured.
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
