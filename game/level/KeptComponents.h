#pragma once
// The first component of type T on each object of a list the game walks every frame, kept between
// frames by the object's place in the list. A component leaves only with its object, and one
// added later goes after those already there: a kept component that is alive and sits on the
// object asked about is still that object's first T. Any other entry is looked up again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/platform/scene.h"

namespace sg {

template <class T>
class KeptComponents {
 public:
  /// The first T on `object`, the object at `place` in the caller's list; empty when it has none.
  const Ref<T>& of(std::size_t place, const GameObject& object) {
    if (place >= kept_.size()) kept_.resize(place + 1);
    Kept& kept = kept_[place];
    // Found on this object and nothing removed since: still alive, and still its first T.
    std::uint64_t removals = Scene::removals();
    if (kept.on == &object && kept.checkedAt == removals) return kept.component;
    const T* found = kept.component.tryGet();
    if (!found || &found->gameObject() != &object) kept.component = object.getComponent<T>();
    kept.on = kept.component ? &object : nullptr;  // an object with no T is asked again: one may be added
    kept.checkedAt = removals;
    return kept.component;
  }

 private:
  struct Kept {
    Ref<T> component;
    const GameObject* on = nullptr;  // the object it was found on, while found
    std::uint64_t checkedAt = 0;     // the scene's removal count when it was found or checked
  };
  std::vector<Kept> kept_;
};

}  // namespace sg
