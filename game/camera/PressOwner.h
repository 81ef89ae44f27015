#pragma once
// Who a press of pointer button 0 belongs to. The slingshot takes every press while it holds a bird
// ready (it does not test where the press lands), and the interface takes presses on its buttons and
// every press while the level is paused; the camera pans only with the presses left over.

namespace sg::PressOwner {

/// True when the press that went down this frame (or is held) is the slingshot's or the interface's.
bool takenElsewhere();

}  // namespace sg::PressOwner
