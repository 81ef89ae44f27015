#pragma once
// The base of components that sit beside an Explodable and hear about each new set of fragments.

#include <vector>

#include "game/platform/scene.h"

namespace sg {

class Explodable;

class ExplodableAddon : public Component {
 public:
  Ref<Explodable> explodable;  ///< the Explodable on the same object

  void awake() override;
  /// Called by Explodable::generateFragments with the fragments it just made; nothing here.
  virtual void OnFragmentsGenerated(const std::vector<Ref<GameObject>>& fragments);
};

}  // namespace sg
