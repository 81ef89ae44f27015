/*
 * Reads the saved record once, at start; a value other than 1 leaves the lock untouched.
 */
#include "game/menus/MissionPanel.h"

#include "game/menus/ProgressKeys.h"
#include "game/platform/prefs.h"

namespace sg {

void MissionPanel::start() {
  if (Prefs::getInt(ProgressKeys::SummerPanel) == 1) desertWorld->child(0)->setActive(false);
}

}  // namespace sg
