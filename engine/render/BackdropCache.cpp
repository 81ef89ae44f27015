/*
 * Draws the backdrop by one of three routes: straight onto the surface, through a freshly painted
 * picture, or as a copy of the picture already held. The draw call records a changed look in
 * shown_ first, because both painting methods take what they draw from there.
 */
#include "engine/render/BackdropCache.h"

namespace sg {

namespace {
Uint32 surfaceFormat(SDL_Renderer* target) {
  if (SDL_Window* window = SDL_RenderGetWindow(target)) return SDL_GetWindowPixelFormat(window);
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(target, &info) == 0 && info.num_texture_formats > 0) return info.texture_formats[0];
  return SDL_PIXELFORMAT_ARGB8888;
}

bool drawsIntoTextures(SDL_Renderer* target) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}
}  // namespace

BackdropCache::BackdropCache(Painter& painter)
    : painter_(painter), format_(surfaceFormat(painter.target())), canDrawInto_(drawsIntoTextures(painter.target())) {}

void BackdropCache::draw(Color background, const std::vector<TextureCopy>& copies, int width, int height) {
  bool still = shows(background, copies, width, height);
  bool wasChanging = changing_;
  changing_ = !still;
  if (!still) {
    shown_.background = background;
    shown_.copies = copies;
    shown_.width = width;
    shown_.height = height;
    // Cleared before the early return below, or the next still frame would copy a picture of an
    // older look.
    pictureHeld_ = false;
    // For looks A, B, C, C, C from the start, A goes through the picture, B and the first C
    // straight to the surface, the second C paints the picture and the third only copies it.
    if (wasChanging) return paint();
  }
  if (pictureHeld_) return painter_.cover(picture_.get());
  pictureHeld_ = paintThroughPicture();
  if (!pictureHeld_) paint();
}

bool BackdropCache::shows(Color background, const std::vector<TextureCopy>& copies, int width, int height) const {
  return background == shown_.background && width == shown_.width && height == shown_.height && copies == shown_.copies;
}

void BackdropCache::paint() {
  painter_.clear(shown_.background);
  for (const TextureCopy& copy : shown_.copies) painter_.texture(copy);
}

bool BackdropCache::paintThroughPicture() {
  if (!canDrawInto_) return false;
  SDL_Renderer* target = painter_.target();
  int width = 0, height = 0;
  // Both sizes stay 0 without a picture, so the comparison below leads to creating one.
  if (picture_) SDL_QueryTexture(picture_.get(), nullptr, nullptr, &width, &height);
  if (width != shown_.width || height != shown_.height) {
    picture_.reset(SDL_CreateTexture(target, format_, SDL_TEXTUREACCESS_TARGET, shown_.width, shown_.height));
    if (!picture_) return false;
    SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
  }
  SDL_Texture* surface = SDL_GetRenderTarget(target);
  if (SDL_SetRenderTarget(target, picture_.get()) != 0) return false;
  paint();
  // Restored before the copy, which would otherwise target the picture itself.
  SDL_SetRenderTarget(target, surface);
  painter_.cover(picture_.get());
  return true;
}

}  // namespace sg
