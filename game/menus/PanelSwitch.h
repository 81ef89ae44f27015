#pragma once
// A button's way from one menu panel to another: shows some objects and hides others.

#include <vector>

#include "game/platform/scene.h"

namespace sg {

class PanelSwitch : public Component {
 public:
  std::vector<Ref<GameObject>> show;
  std::vector<Ref<GameObject>> hide;

  /// Hides `hide`, then shows `show` (an object in both ends up shown).
  void Switch();
};

}  // namespace sg
