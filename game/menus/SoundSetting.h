#pragma once
// Whether sound effects may play; read at the moment each effect would play.

#include "game/menus/ProgressKeys.h"
#include "game/platform/prefs.h"

namespace sg::SoundSetting {

inline bool on() { return Prefs::getInt(ProgressKeys::Sound) == 1; }

}  // namespace sg::SoundSetting
