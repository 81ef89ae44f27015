#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "engine/render/Affine2D.h"
#include "game/platform/scene.h"

namespace sg {

/// Where a texture goes on the drawing surface: its centre and size in drawing pixels (top-left
/// origin) and a clockwise turn in degrees, as SDL_RenderCopyExF takes them.
struct Placement {
  Vec2 center;
  Vec2 size;
  float clockwiseDegrees = 0;
  bool flipX = false, flipY = false;

  /// The rectangle [min, max] of a frame that `toScreen` maps to screen pixels (bottom-left
  /// origin) on a surface `height` pixels tall. Shear is dropped; a mirroring map flips x.
  static Placement ofRect(const Affine2D& toScreen, Vec2 min, Vec2 max, int height);
  /// The same for a frame with y down that `toDrawing` maps straight to drawing pixels.
  static Placement ofDrawingRect(const Affine2D& toDrawing, Vec2 min, Vec2 max);
};

/// One texture copy as SDL is asked for it. Two equal copies of a texture put down the same pixels.
struct TextureCopy {
  SDL_Texture* texture = nullptr;
  SDL_FRect rect{};            ///< drawing pixels; whole pixels for an upright copy
  float clockwiseDegrees = 0;  ///< 0 for an upright copy
  int flip = SDL_FLIP_NONE;
  SDL_Color modulation{};     ///< colour and alpha the texture is multiplied by
  bool setsBlending = false;  ///< an opaque texture, whose blending is chosen copy by copy
  bool blends = true;         ///< whether this copy blends

  friend bool operator==(const TextureCopy& a, const TextureCopy& b);
};

/// The renderer's drawing calls on one SDL_Renderer: tinted textures and untextured triangles.
/// It keeps no state between frames; the caller owns the SDL_Renderer.
class Painter {
 public:
  /// Draws on `target`, owned by the caller.
  explicit Painter(SDL_Renderer* target) : target_(target) {}

  /// The SDL_Renderer drawn on (the Renderer asks it for the drawable size and presents it).
  SDL_Renderer* target() const { return target_; }
  /// Fills the surface with `color` and sets alpha blending for everything drawn after.
  void clear(Color color);
  /// `texture` at `placement`, multiplied by `tint` (0..1 channels; alpha times `alpha`). An
  /// `opaque` texture (no transparent pixel) drawn upright at full alpha is copied without blending.
  void texture(SDL_Texture* texture, const Placement& placement, Color tint, float alpha = 1, bool opaque = false);
  /// The copy that texture() makes with the same arguments; nothing when it would show nothing.
  static std::optional<TextureCopy> copyOf(SDL_Texture* texture, const Placement& placement, Color tint,
                                           float alpha = 1, bool opaque = false);
  /// Makes `copy`.
  void texture(const TextureCopy& copy);
  /// Covers the whole surface with `picture` (a texture of its size) as it is, and sets alpha
  /// blending for everything drawn after, as clear does.
  void cover(SDL_Texture* picture);
  /// Triangles given by `indices` into `vertices` (drawing pixels), textured when `texture` is set.
  void triangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
  /// A one-pixel line between drawing points.
  void line(Vec2 from, Vec2 to, Color color);

 private:
  SDL_Renderer* target_;
};

}  // namespace sg
