#pragma once
// The pages of a world map: one group of level buttons shows at a time, with arrows to the
// neighbouring pages (hidden at either end) and a "1 / 2" label.

#include <vector>

#include "game/platform/drawing.h"
#include "game/platform/scene.h"

namespace sg {

class MapPages : public Component {
 public:
  std::vector<Ref<GameObject>> pages;  ///< the groups of level buttons, in level order
  Ref<GameObject> previous;            ///< the arrow to the page before
  Ref<GameObject> next;                ///< the arrow to the page after
  Ref<Text> label;                     ///< "page / pages"

  void start() override;

  void NextPage();
  void PreviousPage();
  /// Shows the page that holds the button at `position` (0-based, in level order; past the end: the last).
  void showPageHolding(int position);

 private:
  int current() const;
  void show(int page);
};

}  // namespace sg
