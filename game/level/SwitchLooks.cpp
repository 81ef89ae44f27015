#include "game/level/SwitchLooks.h"

#include "game/platform/prefs.h"

namespace sg::SwitchLooks {

namespace {
// Shows `shown` as the setting in force and `other` as not, in the order the pictures change.
void show(const Ref<GameObject>& shown, const Ref<GameObject>& other) {
  if (shown->child(0)->activeSelf()) return;
  shown->child(0)->setActive(true);
  other->child(0)->setActive(false);
  shown->child(1)->setActive(false);
  other->child(1)->setActive(true);
}
}  // namespace

void applyOn(const Ref<GameObject>& offButton, const Ref<GameObject>& onButton) { show(onButton, offButton); }

void applyOff(const Ref<GameObject>& offButton, const Ref<GameObject>& onButton) { show(offButton, onButton); }

void matchStored(std::string_view key, const Ref<GameObject>& offButton, const Ref<GameObject>& onButton) {
  if (!Prefs::hasKey(key) || Prefs::getInt(key) == 1) {
    applyOn(offButton, onButton);
    Prefs::setInt(key, 1);
  } else if (Prefs::getInt(key) == 0) {
    applyOff(offButton, onButton);
    Prefs::setInt(key, 0);
  }
}

}  // namespace sg::SwitchLooks
