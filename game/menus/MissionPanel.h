#pragma once
// The world selection panel: lifts the lock off the desert world's button once that world is open.

#include "game/platform/scene.h"

namespace sg {

class MissionPanel : public Component {
 public:
  Ref<GameObject> desertWorld;  ///< the desert world's button; child 0 is its lock

  void start() override;
};

}  // namespace sg
