/*
 * Builds the frame's list of world renderers, sorted back to front, and measures the backdrop at
 * its head. Entries carry the sort keys alongside each renderer; after sorting, the bare renderers
 * are copied to the list callers read.
 */
#include "engine/render/WorldDrawList.h"

#include <algorithm>
#include <optional>

#include "engine/render/SortingLayers.h"

namespace sg {

namespace {
std::optional<WorldDrawList::Renderer> asRenderer(Component* component) {
  if (auto* s = dynamic_cast<SpriteRenderer*>(component)) return s;
  if (auto* m = dynamic_cast<MeshRenderer*>(component)) return m;
  if (auto* l = dynamic_cast<LineRenderer*>(component)) return l;
  if (auto* t = dynamic_cast<TrailRenderer*>(component)) return t;
  if (auto* p = dynamic_cast<ParticleRenderer*>(component)) return p;
  return std::nullopt;
}
}  // namespace

void WorldDrawList::collect(const World& world) {
  entries_.clear();
  std::uint32_t sequence = 0;
  for (GameObject* object : world.objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& handle : object->components()) {
      Component* component = handle.tryGet();
      if (!component->enabled()) continue;
      std::optional<Renderer> renderer = asRenderer(component);
      if (!renderer) continue;
      std::visit(
          [&](auto* r) {
            entries_.push_back({sortingLayerIndex(r->sortingLayerName), r->sortingOrder, sequence++, *renderer});
          },
          *renderer);
    }
  }
  // std::sort may reorder equal elements, so the sequence number settles ties and keeps
  // overlapping renderers from swapping between frames.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  sorted_.clear();
  for (const Entry& e : entries_) sorted_.push_back(e.renderer);
  const int background = sortingLayerIndex("Background");
  // Stops at the first entry that is not a Background sprite: sprite, sprite, mesh, sprite counts
  // 2. A layer sorted behind Background makes the count 0.
  auto backdropEnd = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.layer != background || !std::holds_alternative<SpriteRenderer*>(e.renderer);
  });
  backdropCount_ = static_cast<std::size_t>(backdropEnd - entries_.begin());
}

}  // namespace sg
