#pragma once
// The two looks of an in-level switch made of an off button and an on button. Child 0 of a
// button is the picture shown while its setting is in force, child 1 the one shown while not.

#include <string_view>

#include "game/platform/scene.h"

namespace sg::SwitchLooks {

/// Shows the switch as on; does nothing when the on button's child 0 already shows.
void applyOn(const Ref<GameObject>& offButton, const Ref<GameObject>& onButton);
/// Shows the switch as off; does nothing when the off button's child 0 already shows.
void applyOff(const Ref<GameObject>& offButton, const Ref<GameObject>& onButton);
/// Start-up: a missing key or 1 shows on and stores 1, a 0 shows off and stores 0; any other
/// stored value leaves both the switch and the record as they are.
void matchStored(std::string_view key, const Ref<GameObject>& offButton, const Ref<GameObject>& onButton);

}  // namespace sg::SwitchLooks
