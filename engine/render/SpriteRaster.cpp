#include "engine/render/SpriteRaster.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>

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
  static const std::regex width(R"(\swidth\s*=\s*"([0-9.]+)(px)?")"), height(R"(\sheight\s*=\s*"([0-9.]+)(px)?")");
  std::smatch w, h;
  if (!std::regex_search(tag, w, width) || !std::regex_search(tag, h, height)) return std::nullopt;
  return SDL_Point{static_cast<int>(std::ceil(std::stof(w[1]))), static_cast<int>(std::ceil(std::stof(h[1])))};
}

bool everyPixelOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (format->Amask == 0) return true;
  if (format->BytesPerPixel != 4) return false;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & format->Amask) != format->Amask) return false;
  }
  return true;
}

}  // namespace

SpriteRaster SpriteRaster::of(const std::filesystem::path& file, SDL_Point screen) {
  SpriteRaster raster;
  std::optional<std::string> bytes = readWhole(file);
  if (!bytes) {
    raster.error = "cannot be read";
    return raster;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  std::optional<SDL_Point> own = file.extension() == ".svg" ? svgSize(*bytes) : std::nullopt;
  float fit = own && own->x > 0 && own->y > 0 && screen.x > 0 && screen.y > 0
                  ? std::max(static_cast<float>(screen.x) / own->x, static_cast<float>(screen.y) / own->y)
                  : 1;
  if (fit < 1) {
    raster.pixels.reset(IMG_LoadSizedSVG_RW(source, static_cast<int>(std::ceil(own->x * fit)),
                                            static_cast<int>(std::ceil(own->y * fit))));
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
  raster.opaque = everyPixelOpaque(raster.pixels.get());
  return raster;
}

}  // namespace sg
