#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <memory>

#include "game/platform/scene.h"

namespace sg {

struct SdlDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

/// Owning handles to SDL objects; each frees its object with the matching SDL call.
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using FontHandle = std::unique_ptr<TTF_Font, SdlDeleter>;

/// `color` (0..1 channels, clamped) with its alpha times `alpha`, as SDL's 8-bit colour.
inline SDL_Color toSdlColor(Color color, float alpha = 1) {
  auto byte = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a * alpha)};
}

}  // namespace sg
