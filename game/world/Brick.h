#pragma once
// A plain block of a structure. Contacts wear its health count down; a brick never breaks or
// changes its look because of it.

#include "game/platform/physics.h"
#include "game/platform/scene.h"

namespace sg {

class Brick : public Component {
 public:
  float Health = 70;

  /// Lowers Health by the contact's damage.
  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace sg
