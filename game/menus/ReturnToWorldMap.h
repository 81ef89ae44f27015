#pragma once
// Opens the menu on the map of the world whose level the player just left (a hint from the level
// controller), on the page that holds that level; a first start opens on the main panel.

#include "game/menus/MapPages.h"
#include "game/platform/scene.h"

namespace sg {

class ReturnToWorldMap : public Component {
 public:
  Ref<GameObject> mainPanel;
  Ref<GameObject> missionPanel;  ///< shown instead of the desert map while the desert world is shut
  Ref<MapPages> forestMap;
  Ref<MapPages> desertMap;

  void start() override;

 private:
  void open(const Ref<MapPages>& map, int position);
};

}  // namespace sg
