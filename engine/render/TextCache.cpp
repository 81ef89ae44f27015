/*
 * Renders strings to textures through SDL2_ttf and hands out views of them, keyed by style and
 * text. A miss goes from the text map to the font map and from there to the font file's bytes,
 * each filled on first use. Frames are counted by endFrame, which also drops texts that have gone
 * unused; fonts and file bytes stay until the cache is destroyed.
 */
#include "engine/render/TextCache.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/Log.h"

namespace sg {

namespace {
/// Outline thickness for a font size: thin enough to keep small text readable.
int outlineFor(int pixelSize) { return pixelSize / 14 + 1; }

int ttfAlignment(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* target, AssetFiles files) : target_(target), files_(std::move(files)) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL2_ttf does not start: ") + TTF_GetError());
}

// Textures and fonts are released by hand because members are destroyed only after this body, when
// TTF_Quit has already run.
TextCache::~TextCache() {
  texts_.clear();
  fonts_.clear();
  TTF_Quit();
}

// A text that fails to render is cached without a fill, so it is not attempted again while it
// stays in use. The returned view belongs to the map entry and lasts until endFrame evicts it.
const TextTexture* TextCache::text(const std::string& text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  auto key = std::make_pair(style, text);
  auto it = texts_.find(key);
  if (it == texts_.end()) it = texts_.emplace(std::move(key), render(text, style)).first;
  it->second.lastUsed = frame_;
  return it->second.fill ? &it->second.view : nullptr;
}

void TextCache::endFrame() {
  ++frame_;
  // A text last used in frame 10 survives when the count reaches 130 and goes at 131.
  std::erase_if(texts_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kEvictAfterFrames; });
}

// The outline is a setting of the opened font, so each thickness gets its own. A font that does
// not open is stored as null, which stops further attempts.
TTF_Font* TextCache::font(const std::string& name, int pixelSize, int outline) {
  auto key = std::make_tuple(name, pixelSize, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  std::filesystem::path file = files_.font(name);
  const std::string& bytes = fontFile(name);
  // A file that cannot be read is left to SDL2_ttf, whose message says why.
  FontHandle opened(
      bytes.empty() ? TTF_OpenFont(file.c_str(), pixelSize)
                    : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize));
  if (!opened) {
    if (failedFonts_.insert(name).second)
      Log::warning(file.string() + ": font '" + name + "' does not load: " + TTF_GetError());
  } else {
    TTF_SetFontOutline(opened.get(), outline);
  }
  // The map owns the font; callers borrow the pointer and must not close it.
  return fonts_.emplace(key, std::move(opened)).first->second.get();
}

// Open fonts keep reading from the returned bytes, so entries must not be changed or removed while
// fonts use them. Map entries stay in place when others are added.
const std::string& TextCache::fontFile(const std::string& name) {
  auto it = fontFiles_.find(name);
  if (it != fontFiles_.end()) return it->second;
  std::ifstream in(files_.font(name), std::ios::binary);
  std::string bytes = in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
  return fontFiles_.emplace(name, std::move(bytes)).first->second;
}

TextCache::Rendered TextCache::render(const std::string& text, const TextStyle& style) {
  Rendered rendered;
  TTF_Font* fillFont = font(style.font, style.pixelSize, 0);
  if (!fillFont) return rendered;
  Glyphs fill = glyphs(fillFont, text, style, {255, 255, 255, 255});
  rendered.fill = std::move(fill.texture);
  // The view holds plain pointers to textures owned by the same Rendered; moving the handles into
  // the map leaves those addresses valid.
  rendered.view = {rendered.fill.get(), nullptr, fill.width, fill.height, 0};
  if (style.outline) {
    // A size of 28 gives a thickness of 3, and sizes under 14 give 1.
    int thickness = outlineFor(style.pixelSize);
    if (TTF_Font* outlineFont = font(style.font, style.pixelSize, thickness)) {
      rendered.outline = glyphs(outlineFont, text, style, {20, 20, 30, 255}).texture;
      rendered.view.outline = rendered.outline.get();
      rendered.view.outlinePixels = thickness;
    }
  }
  return rendered;
}

TextCache::Glyphs TextCache::glyphs(TTF_Font* font, const std::string& text, const TextStyle& style, SDL_Color color) {
  // Set before each rendering, because texts with different alignments share one font.
  TTF_SetFontWrappedAlign(font, ttfAlignment(style.alignment));
  SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, style.wrapWidth));
  if (!surface) {
    Log::warning("text '" + text + "' does not render: " + TTF_GetError());
    return {};
  }
  TextureHandle texture(SDL_CreateTextureFromSurface(target_, surface.get()));
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return {std::move(texture), surface->w, surface->h};
}

}  // namespace sg
