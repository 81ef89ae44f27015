#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/AssetFiles.h"
#include "engine/render/SdlHandles.h"
#include "game/platform/drawing.h"

namespace sg {

/// A rendered text: white glyphs to tint, and (when asked for) a black outline texture that is
/// `outlinePixels` larger on every side.
struct TextTexture {
  SDL_Texture* fill = nullptr;
  SDL_Texture* outline = nullptr;
  int width = 0, height = 0;  ///< of the fill, pixels
  int outlinePixels = 0;
};

/// What a text looks like: everything that changes its pixels except the tint.
struct TextStyle {
  std::string font;    ///< font asset name
  int pixelSize = 16;  ///< screen pixels
  bool outline = false;
  int wrapWidth = 0;  ///< pixels; 0 breaks lines only at newlines
  TextAlignment alignment = TextAlignment::Center;
  friend auto operator<=>(const TextStyle&, const TextStyle&) = default;
};

/// Where a text `width` wide starts between `left` and `right` under `alignment`.
inline float alignedStart(TextAlignment alignment, float left, float right, float width) {
  if (alignment == TextAlignment::Center) return (left + right - width) / 2;
  if (alignment == TextAlignment::Right) return right - width;
  return left;
}

/// Fonts and rendered texts (SDL2_ttf), kept while in use. Owned by the Renderer, whose
/// SDL_Renderer owns the textures. A text unused for kEvictAfterFrames frames is dropped, so
/// counters that change every frame do not pile up.
class TextCache {
 public:
  static constexpr long kEvictAfterFrames = 120;

  /// `target` must outlive the cache; initialises SDL2_ttf for the cache's lifetime.
  TextCache(SDL_Renderer* target, AssetFiles files);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// `text` in `style`, rendered on first use; nullptr for an empty text or a font that does not
  /// load (logged once per font file).
  const TextTexture* text(const std::string& text, const TextStyle& style);
  /// Ends a frame of drawing: texts not used for a while are freed.
  void endFrame();

 private:
  struct Rendered {
    TextureHandle fill, outline;
    TextTexture view;
    long lastUsed = 0;
  };
  struct Glyphs {
    TextureHandle texture;
    int width = 0, height = 0;
  };
  TTF_Font* font(const std::string& name, int pixelSize, int outline);
  /// The bytes of font file `name`, read on first use only (a size first used late in a scene opens
  /// from memory, not from the disk); empty when it cannot be read.
  const std::string& fontFile(const std::string& name);
  Rendered render(const std::string& text, const TextStyle& style);
  Glyphs glyphs(TTF_Font* font, const std::string& text, const TextStyle& style, SDL_Color color);

  SDL_Renderer* target_;
  AssetFiles files_;
  std::map<std::string, std::string> fontFiles_;  // before fonts_: they read from these bytes
  std::map<std::tuple<std::string, int, int>, FontHandle> fonts_;
  std::set<std::string> failedFonts_;
  std::map<std::pair<TextStyle, std::string>, Rendered> texts_;
  long frame_ = 0;
};

}  // namespace sg
