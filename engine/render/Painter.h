#pragma once

#include <SDL2/SDL.h>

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
  /// Triangles given by `indices` into `vertices` (drawing pixels), textured when `texture` is set.
  void triangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
  /// A one-pixel line between drawing points.
  void line(Vec2 from, Vec2 to, Color color);

 private:
  SDL_Renderer* target_;
};

}  // namespace sg
