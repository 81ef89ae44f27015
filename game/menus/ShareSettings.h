#pragma once
// The web link the main menu's share button hands out; set in the menu scene beside MainPanelScript.

#include <string>

#include "game/platform/scene.h"

namespace sg {

class ShareSettings : public Component {
 public:
  std::string link;
};

}  // namespace sg
