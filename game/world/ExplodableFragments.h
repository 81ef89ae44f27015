#pragma once
// Makes every new fragment breakable in its turn: each gets an Explodable of its own, with its
// fragments made in advance.

#include "game/world/ExplodableAddon.h"

namespace sg {

class ExplodableFragments : public ExplodableAddon {
 public:
  /// Gives each fragment an Explodable with this one's cut and layers, on this object's layer.
  void OnFragmentsGenerated(const std::vector<Ref<GameObject>>& fragments) override;
};

}  // namespace sg
