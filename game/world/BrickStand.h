#pragma once
// A plain block that ignores light knocks: only a contact doing at least MinDamage wears it.

#include "game/world/Brick.h"

namespace sg {

class BrickStand : public Brick {
 public:
  static constexpr float MinDamage = 10;

  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace sg
