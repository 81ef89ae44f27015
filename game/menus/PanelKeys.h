#pragma once
// Desktop keys for a panel: Escape presses its way back, Enter or Space its default button, the
// Left and Right arrows its page buttons. Only the frontmost open panel answers: the last active
// sibling (in drawing order) that has PanelKeys, and at most one panel answers a frame's keys, so a
// key that opens a panel is not also answered by the panel it opened. The presses are those of a
// click, so keys run exactly what the buttons run.

#include <cstdint>

#include "game/platform/drawing.h"
#include "game/platform/scene.h"

namespace sg {

class PanelKeys : public Component {
 public:
  Ref<Button> back;      ///< Escape
  Ref<Button> confirm;   ///< Enter or Space
  Ref<Button> previous;  ///< Left arrow
  Ref<Button> next;      ///< Right arrow

  void update() override;

 private:
  bool frontmost() const;
  /// Presses the button for the first of this frame's keys that has one; true if a key was answered.
  bool answerKeys() const;
};

}  // namespace sg
