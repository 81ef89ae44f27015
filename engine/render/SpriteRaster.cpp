/*
 * Turns a sprite file into pixels plus the facts needed to draw them: own size, opacity and the
 * part of the picture they cover. The file's bytes are read first, because their hash and the
 * chosen raster size form the key under which the store may already hold the result. On a miss the
 * bytes are decoded, scanned for transparency, perhaps cropped, and kept. Failures come back as a
 * raster without pixels and with an error text. The functions share no changing state.
 */
#include "engine/render/SpriteRaster.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>

#include "engine/render/RasterStore.h"

namespace sg {

namespace {

std::optional<std::string> readWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The width and height attributes (plain numbers or px) of the document's <svg> element.
std::optional<SDL_Point> svgSize(const std::string& text) {
  std::size_t open = text.find("<svg");
  if (open == std::string::npos) return std::nullopt;
  std::string tag = text.substr(open, text.find('>', open) - open);
  // The leading \s keeps stroke-width from matching as width, and searching only the opening tag
  // keeps out the sizes of inner elements.
  static const std::regex width(R"(\swidth\s*=\s*"([0-9.]+)(px)?")"), height(R"(\sheight\s*=\s*"([0-9.]+)(px)?")");
  std::smatch w, h;
  if (!std::regex_search(tag, w, width) || !std::regex_search(tag, h, height)) return std::nullopt;
  // Fractions round up, so a width of 12.5 counts as 13.
  return SDL_Point{static_cast<int>(std::ceil(std::stof(w[1]))), static_cast<int>(std::ceil(std::stof(h[1])))};
}

/// Margins narrower than this share of the picture are not worth a crop.
constexpr double kCropBelowShare = 0.75;

struct Coverage {
  bool opaque = true;
  SDL_Rect box{0, 0, 0, 0};  ///< every pixel that is not fully transparent, and one more round it
};

Coverage coverageOf(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  SDL_Rect whole{0, 0, surface->w, surface->h};
  // Without an alpha mask no pixel can be transparent. Other depths with alpha are not scanned and
  // count as not opaque, which is the careful answer: they get blended.
  if (format->Amask == 0) return {true, whole};
  if (format->BytesPerPixel != 4) return {false, whole};
  Coverage coverage;
  // The bounds start inside out, so the first visible pixel sets them and right stays -1 if there
  // is none.
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint32 alpha = row[x] & format->Amask;
      if (alpha != format->Amask) coverage.opaque = false;
      if (alpha == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      // Rows run downwards, so the latest visible row is the lowest.
      bottom = y;
    }
  }
  // A wholly transparent picture has no box to crop to and keeps its full size.
  if (right < 0) return {false, whole};
  // The clear pixel round the box keeps linear filtering at its edges as it was on the whole picture.
  left = std::max(0, left - 1), top = std::max(0, top - 1);
  // With visible columns 10 to 19 of 100, left becomes 9 and right 20, a box 12 wide. The clamps
  // matter where the picture touches its border.
  right = std::min(surface->w - 1, right + 1), bottom = std::min(surface->h - 1, bottom + 1);
  coverage.box = {left, top, right - left + 1, bottom - top + 1};
  return coverage;
}

/// `surface` cut down to `box`.
SurfaceHandle cropped(SDL_Surface* surface, const SDL_Rect& box) {
  SurfaceHandle part(SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, surface->format->format));
  if (!part) return part;
  // Copies colour and alpha as they are; blending onto the blank surface would darken
  // half-transparent pixels.
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_Rect from = box;
  SDL_BlitSurface(surface, &from, part.get(), nullptr);
  return part;
}

/// The size an SVG larger than `screen` is rasterised at: the smallest that covers the screen.
std::optional<SDL_Point> reducedSize(std::optional<SDL_Point> own, SDL_Point screen) {
  if (!own || own->x <= 0 || own->y <= 0 || screen.x <= 0 || screen.y <= 0) return std::nullopt;
  // The larger ratio covers both sides: 4000×2000 on a 1000×1000 screen gives 0.25 and 0.5, so it
  // is rasterised at 2000×1000. A ratio of 1 or more means the picture is no larger than needed
  // and keeps its own size.
  float fit = std::max(static_cast<float>(screen.x) / own->x, static_cast<float>(screen.y) / own->y);
  if (fit >= 1) return std::nullopt;
  return SDL_Point{static_cast<int>(std::ceil(own->x * fit)), static_cast<int>(std::ceil(own->y * fit))};
}

/// Decodes `bytes`, at `size` when given (an SVG of its own size `own`), else at its own size.
SpriteRaster decoded(const std::string& bytes, std::optional<SDL_Point> own, std::optional<SDL_Point> size) {
  SpriteRaster raster;
  // SDL reads straight from `bytes` without copying, so they must outlive the decoding.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (size) {
    raster.pixels.reset(IMG_LoadSizedSVG_RW(source, size->x, size->y));
    // The sized SVG loader leaves the stream open, while IMG_Load_RW below closes it itself
    // through its second argument.
    SDL_RWclose(source);
    raster.width = own->x;
    raster.height = own->y;
    raster.reduced = true;
  } else {
    raster.pixels.reset(IMG_Load_RW(source, 1));
    if (raster.pixels) {
      raster.width = raster.pixels->w;
      raster.height = raster.pixels->h;
    }
  }
  if (!raster.pixels) {
    raster.error = std::string("does not load: ") + IMG_GetError();
    return raster;
  }
  Coverage coverage = coverageOf(raster.pixels.get());
  raster.opaque = coverage.opaque;
  // The box is in raster pixels but `area` is in the picture's own: at 1000 pixels for an own
  // width of 2000 the factor is 2, and a box starting at 100 gives an area starting at 200.
  float toOwn = static_cast<float>(raster.width) / raster.pixels->w;
  const SDL_Rect& box = coverage.box;
  raster.area = {box.x * toOwn, box.y * toOwn, box.w * toOwn, box.h * toOwn};
  // Of 1000×1000 pixels, a box of 800×900 (0.72) is cropped and one of 900×900 (0.81) is not.
  bool worthACrop = static_cast<double>(box.w) * box.h < kCropBelowShare * raster.pixels->w * raster.pixels->h;
  if (worthACrop) {
    if (SurfaceHandle part = cropped(raster.pixels.get(), box)) raster.pixels = std::move(part);
  } else {
    // The pixels still hold the whole picture here, so the area has to say so too.
    raster.area = {0, 0, static_cast<float>(raster.width), static_cast<float>(raster.height)};
  }
  return raster;
}

}  // namespace

SpriteRaster SpriteRaster::of(const std::filesystem::path& file, SDL_Point screen, const RasterStore& store) {
  std::optional<std::string> bytes = readWhole(file);
  if (!bytes) {
    SpriteRaster raster;
    raster.error = "cannot be read";
    return raster;
  }
  std::optional<SDL_Point> own = file.extension() == ".svg" ? svgSize(*bytes) : std::nullopt;
  std::optional<SDL_Point> size = reducedSize(own, screen);
  // Hashing the contents rather than the path means an edited file misses its old entry. The
  // raster size is in the key because a different screen may need different pixels.
  RasterKey key{RasterStore::hashOf(*bytes), size ? size->x : 0, size ? size->y : 0};
  if (std::optional<SpriteRaster> kept = store.read(key)) return std::move(*kept);
  SpriteRaster raster = decoded(*bytes, own, size);
  // Only successes are kept, so a file that fails is tried again next time.
  if (raster.pixels) store.write(key, raster);
  return raster;
}

double SpriteRaster::ownArea(const std::filesystem::path& file) {
  if (file.extension() != ".svg") return 0;
  std::optional<std::string> bytes = readWhole(file);
  std::optional<SDL_Point> own = bytes ? svgSize(*bytes) : std::nullopt;
  return own ? static_cast<double>(own->x) * own->y : 0;
}

}  // namespace sg
