#pragma once
// A kill zone: removes the birds that enter its trigger. A kill zone whose own object is tagged
// "Brick" removes whatever enters it.

#include "game/platform/physics.h"
#include "game/platform/scene.h"

namespace sg {

class Destroyer : public Component {
 public:
  /// Removes the entering collider's object at the end of the frame when the rules above say so.
  void onTriggerEnter(const TriggerContact& contact) override;
};

}  // namespace sg
