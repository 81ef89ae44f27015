#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/core/World.h"
#include "game/platform/drawing.h"

namespace sg {

/// The world renderers of one frame, back to front: by sorting layer, then order in layer, then
/// creation order (objects in creation order, components in the order they were added).
class WorldDrawList {
 public:
  using Renderer = std::variant<SpriteRenderer*, MeshRenderer*, LineRenderer*, TrailRenderer*, ParticleRenderer*>;

  /// Collects every active, enabled world renderer of `world`, sorted; replaces the last frame's list.
  void collect(const World& world);
  /// The renderers collected last, back to front; valid until the next collect or a removal.
  const std::vector<Renderer>& renderers() const { return sorted_; }
  /// How many renderers at the front of the list are sprites of the Background layer: the backdrop.
  std::size_t backdropCount() const { return backdropCount_; }

 private:
  struct Entry {
    int layer;
    std::int32_t order;
    std::uint32_t sequence;
    Renderer renderer;
  };
  std::vector<Entry> entries_;
  std::vector<Renderer> sorted_;
  std::size_t backdropCount_ = 0;
};

}  // namespace sg
