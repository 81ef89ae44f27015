/*
 * Spreads the rasterising of a list of sprites over worker threads and hands the results over as
 * they finish. The constructor lists and sorts the pictures, then starts the workers, which claim
 * entries through an atomic counter. Each finished index goes into a list guarded by the mutex,
 * from which next() takes it. The vector of pictures must not change size once the workers run,
 * since they write into its elements without the lock.
 */
#include "engine/render/RasterBatch.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"

namespace sg {

namespace {
constexpr unsigned kMostWorkers = 8;
// Room for the pictures of every scene at several window sizes.
constexpr std::uintmax_t kMostStoreBytes = 200ull << 20;
}  // namespace

RasterBatch::RasterBatch(const AssetFiles& files, const std::vector<std::string>& names, SDL_Point screen,
                         bool tidyStore)
    : screen_(screen), store_(files.rasterCache()), tidyStore_(tidyStore) {
  std::vector<double> areas;
  for (const std::string& name : names) {
    pictures_.push_back({name, files.sprite(name), {}});
    areas.push_back(pictures_.back().file ? SpriteRaster::ownArea(*pictures_.back().file) : 0);
    order_.push_back(order_.size());
  }
  std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) { return areas[a] > areas[b]; });
  // No more threads than names: an empty list starts none, and next() then returns nothing at
  // once.
  unsigned workers = std::min<unsigned>(
      {kMostWorkers, std::max(1u, std::thread::hardware_concurrency()), static_cast<unsigned>(names.size())});
  // Set before the first thread starts, because a quick worker may count it down straight away.
  working_ = workers;
  for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

void RasterBatch::work() {
  for (std::size_t next = next_++; next < order_.size(); next = next_++) {
    Picture& picture = pictures_[order_[next]];
    if (picture.file) picture.raster = SpriteRaster::of(*picture.file, screen_, store_);
    std::lock_guard lock(mutex_);
    ready_.push_back(order_[next]);
    finished_.notify_one();
  }
  if (--working_ == 0 && tidyStore_) store_.prune(kMostStoreBytes);
}

std::optional<RasterBatch::Picture> RasterBatch::next() {
  std::unique_lock lock(mutex_);
  // Without this test a call after the last picture would wait for ever.
  if (handedOver_ == pictures_.size()) return std::nullopt;
  finished_.wait(lock, [this] { return !ready_.empty(); });
  std::size_t index = ready_.back();
  ready_.pop_back();
  ++handedOver_;
  return std::move(pictures_[index]);
}

std::unique_ptr<RasterBatch> rasteriseLoadedScene(Engine& engine, const AssetFiles& files, SDL_Point screen) {
  if (!engine.scenes()) return nullptr;
  return std::make_unique<RasterBatch>(files, engine.scenes()->assetsOfLastLoad().sprites, screen, true);
}

}  // namespace sg
