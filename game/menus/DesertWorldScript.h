#pragma once
// The desert world's map (levels from 31): draws each level button's lock and stars from the saved
// record once, before the map's first frame.

#include <cstdint>
#include <string>
#include <vector>

#include "game/platform/scene.h"

namespace sg {

class DesertWorldScript : public Component {
 public:
  std::vector<Ref<GameObject>> levels;  ///< the level buttons in level order; filled at start-up
  Ref<GameObject> one;                  ///< the first group of buttons
  Ref<GameObject> two;                  ///< the second group, continuing the order
  std::string markedSprite;             ///< an earned star
  std::int32_t levelStar = 0;           ///< the star count of the level being drawn

  void start() override;
};

}  // namespace sg
