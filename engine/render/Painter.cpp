#include "engine/render/Painter.h"

#include <cmath>
#include <tuple>

#include "engine/render/SdlHandles.h"

namespace sg {

namespace {
/// Turns smaller than this are rounding noise of an upright placement.
constexpr float kUprightDegrees = 1e-3f;

Vec2 sizeOf(const Affine2D& map, Vec2 min, Vec2 max) {
  return {(max.x - min.x) * map.xAxis.magnitude(), (max.y - min.y) * map.yAxis.magnitude()};
}
}  // namespace

Placement Placement::ofRect(const Affine2D& toScreen, Vec2 min, Vec2 max, int height) {
  Vec2 center = toScreen.apply((min + max) * 0.5f);
  // Screen y is up and drawing y is down, so a counter-clockwise turn on screen is clockwise-negative.
  return {{center.x, static_cast<float>(height) - center.y},
          sizeOf(toScreen, min, max),
          -toScreen.turnDegrees(),
          toScreen.determinant() < 0,
          false};
}

Placement Placement::ofDrawingRect(const Affine2D& toDrawing, Vec2 min, Vec2 max) {
  // With y down on both sides, the map's own turn is clockwise as seen.
  return {toDrawing.apply((min + max) * 0.5f), sizeOf(toDrawing, min, max), toDrawing.turnDegrees(),
          toDrawing.determinant() < 0, false};
}

void Painter::clear(Color color) {
  SDL_Color c = toSdlColor(color);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, 255);
  SDL_RenderClear(target_);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

bool operator==(const TextureCopy& a, const TextureCopy& b) {
  auto fields = [](const TextureCopy& c) {
    return std::tie(c.texture, c.rect.x, c.rect.y, c.rect.w, c.rect.h, c.clockwiseDegrees, c.flip, c.modulation.r,
                    c.modulation.g, c.modulation.b, c.modulation.a, c.setsBlending, c.blends);
  };
  return fields(a) == fields(b);
}

std::optional<TextureCopy> Painter::copyOf(SDL_Texture* texture, const Placement& placement, Color tint, float alpha,
                                           bool opaque) {
  TextureCopy copy;
  copy.texture = texture;
  copy.modulation = toSdlColor(tint, alpha);
  if (copy.modulation.a == 0) return std::nullopt;
  bool upright = std::abs(placement.clockwiseDegrees) < kUprightDegrees;
  // Blending costs the software rasterisers most of a full-screen copy; a turned copy has
  // transparent corners, so it keeps blending.
  copy.setsBlending = opaque;
  copy.blends = !(opaque && copy.modulation.a == 255 && upright);
  copy.flip = (placement.flipX ? SDL_FLIP_HORIZONTAL : 0) | (placement.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_FRect& rect = copy.rect;
  rect = {placement.center.x - placement.size.x / 2, placement.center.y - placement.size.y / 2, placement.size.x,
          placement.size.y};
  if (!upright) {
    copy.clockwiseDegrees = placement.clockwiseDegrees;
    return copy;
  }
  // Upright pictures snap to whole pixels edge by edge, so pictures laid side by side (ground
  // tiles) meet without a seam; and they take SDL's plain copy, which the software renderer does
  // much faster than a turned one.
  float right = std::round(rect.x + rect.w), bottom = std::round(rect.y + rect.h);
  rect.x = std::round(rect.x);
  rect.y = std::round(rect.y);
  rect.w = right - rect.x;
  rect.h = bottom - rect.y;
  return copy;
}

void Painter::texture(SDL_Texture* texture, const Placement& placement, Color tint, float alpha, bool opaque) {
  if (auto copy = copyOf(texture, placement, tint, alpha, opaque)) this->texture(*copy);
}

void Painter::texture(const TextureCopy& copy) {
  if (copy.setsBlending) SDL_SetTextureBlendMode(copy.texture, copy.blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(copy.texture, copy.modulation.r, copy.modulation.g, copy.modulation.b);
  SDL_SetTextureAlphaMod(copy.texture, copy.modulation.a);
  if (copy.clockwiseDegrees != 0 || copy.flip != SDL_FLIP_NONE) {
    SDL_RenderCopyExF(target_, copy.texture, nullptr, &copy.rect, copy.clockwiseDegrees, nullptr,
                      static_cast<SDL_RendererFlip>(copy.flip));
  } else {
    SDL_RenderCopyF(target_, copy.texture, nullptr, &copy.rect);
  }
}

void Painter::cover(SDL_Texture* picture) {
  SDL_RenderCopy(target_, picture, nullptr, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

void Painter::triangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                        const std::vector<int>& indices) {
  if (indices.empty()) return;
  // Vertex colours carry the tint; a modulation left on the texture by a sprite draw must not add to it.
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_RenderGeometry(target_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void Painter::line(Vec2 from, Vec2 to, Color color) {
  SDL_Color c = toSdlColor(color);
  SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
  SDL_RenderDrawLineF(target_, from.x, from.y, to.x, to.y);
}

}  // namespace sg
