/*
 * Draws a world into a plain memory surface through SDL's software renderer and saves it as PNG.
 * The constructor makes the surface first and then the renderer that writes to it; a Renderer
 * borrows that renderer for one draw, and savePng takes the pixels from the surface.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>

#include "engine/render/Renderer.h"

namespace sg {

OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
  if (!surface_) throw std::runtime_error(std::string("cannot make an offscreen picture: ") + SDL_GetError());
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
}

void OffscreenTarget::savePng(const std::filesystem::path& path) const {
  // SDL may hold draw calls back in a batch; without the flush the file could miss the last ones.
  SDL_RenderFlush(renderer_.get());
  if (IMG_SavePNG(surface_.get(), path.c_str()) != 0)
    throw std::runtime_error(path.string() + ": cannot write the screenshot: " + IMG_GetError());
}

void renderScreenshot(World& world, int width, int height, const std::filesystem::path& path,
                      const std::filesystem::path& content) {
  OffscreenTarget target(width, height);
  {
    Renderer renderer(target.renderer(), AssetFiles(content));
    renderer.draw(world);
  }
  target.savePng(path);
}

}  // namespace sg
