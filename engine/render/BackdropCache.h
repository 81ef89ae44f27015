#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/SdlHandles.h"

namespace sg {

/// The camera's background colour and the backdrop sprites over it, kept as one surface-sized
/// picture while they stay as they were. A still camera then costs one plain copy a frame in place
/// of a clear and several full-screen, scaled and mostly blended copies. While the backdrop keeps
/// changing (a moving camera) each frame draws it straight onto the surface and pays nothing more;
/// the first frame and a change after a still one (a new scene, a pan's first step) go into the
/// picture, betting
/// that it stays. Copies compare by texture, so a texture whose pixels change must be a new
/// SDL_Texture. Part of the WorldPass.
class BackdropCache {
 public:
  /// Draws through `painter`, which outlives the cache.
  explicit BackdropCache(Painter& painter);

  /// Fills the `width`×`height` surface with `background`, then makes `copies` back to front.
  void draw(Color background, const std::vector<TextureCopy>& copies, int width, int height);

 private:
  struct Look {
    Color background;
    std::vector<TextureCopy> copies;
    int width = 0, height = 0;
  };
  bool shows(Color background, const std::vector<TextureCopy>& copies, int width, int height) const;
  void paint();
  /// Paints the backdrop into `picture_` and copies that onto the surface; false when the renderer
  /// cannot draw into a texture.
  bool paintThroughPicture();

  Painter& painter_;
  Uint32 format_;          // the surface's own pixel format, so the picture copies across unchanged
  bool canDrawInto_;       // the renderer draws into textures
  Look shown_;             // what the last frame showed
  bool changing_ = false;  // the last frame showed a look the frame before it did not
  TextureHandle picture_;
  bool pictureHeld_ = false;  // picture_ holds shown_
};

}  // namespace sg
