#pragma once

#include <SDL2/SDL.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/AssetFiles.h"
#include "engine/render/RasterStore.h"
#include "engine/render/SpriteRaster.h"

namespace sg {

class Engine;

/// Sprites rasterised for a `screen`-sized surface on worker threads that start at once, so that the
/// caller can go on with other set-up (the app opens its window) while they run. The largest pictures
/// go first: they take longest. Pictures kept by an earlier run in the files' raster cache are read
/// from there, and those decoded are kept there. Destroying a batch waits for its threads.
class RasterBatch {
 public:
  struct Picture {
    std::string name;
    std::optional<std::filesystem::path> file;  ///< nothing when no file holds the sprite
    SpriteRaster raster;
  };

  /// `tidyStore`: the last worker to finish then prunes the raster cache (RasterStore::prune), off
  /// the drawing thread; a start-up batch does it.
  RasterBatch(const AssetFiles& files, const std::vector<std::string>& names, SDL_Point screen, bool tidyStore = false);
  RasterBatch(const RasterBatch&) = delete;
  RasterBatch& operator=(const RasterBatch&) = delete;

  SDL_Point screen() const { return screen_; }
  /// Waits for a picture not handed over yet to be ready, then hands it over; nothing once every
  /// one has been. The caller can so make textures of some while the rest are still rasterised.
  std::optional<Picture> next();

 private:
  void work();

  SDL_Point screen_;
  RasterStore store_;
  bool tidyStore_;
  std::atomic<unsigned> working_{0};  // workers still rasterising
  std::vector<Picture> pictures_;     // in the order of the names
  std::vector<std::size_t> order_;    // indices into pictures_, largest picture first
  std::atomic<std::size_t> next_{0};  // the next entry of order_ to rasterise
  std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<std::size_t> ready_;  // indices into pictures_ rasterised and not handed over yet
  std::size_t handedOver_ = 0;
  std::vector<std::jthread> threads_;
};

/// A batch of the sprites of the scene `engine` loaded last, for a `screen`-sized surface, from
/// `files`, that tidies the raster cache when done; nullptr when the engine has no scene library.
std::unique_ptr<RasterBatch> rasteriseLoadedScene(Engine& engine, const AssetFiles& files, SDL_Point screen);

}  // namespace sg
