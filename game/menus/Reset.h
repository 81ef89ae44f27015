#pragma once
// Reloads the running scene when the R key goes down (holding it reloads once).

#include "game/platform/scene.h"

namespace sg {

class Reset : public Component {
 public:
  void update() override;
};

}  // namespace sg
