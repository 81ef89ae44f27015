// The sorting layers, back to front. "UI" is the front-most world layer, for
// world objects that must sit over everything else (labels over the level).

#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "game/platform/drawing.h"

namespace sg {

const std::vector<std::string>& sortingLayers() {
  static const std::vector<std::string> layers{"Background", "Default", "Foreground", "UI"};
  return layers;
}

int sortingLayerIndex(std::string_view name) {
  const auto& layers = sortingLayers();
  auto it = std::find(layers.begin(), layers.end(), name);
  if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
  return static_cast<int>(it - layers.begin());
}

}  // namespace sg
