#pragma once
// The replay button's target: starts the running scene again from its file.

#include "game/platform/scene.h"

namespace sg {

class playagain : public Component {
 public:
  void Again();
};

}  // namespace sg
