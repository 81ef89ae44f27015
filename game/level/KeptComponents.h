#pragma once
// The first component of type T on each object of a list the game walks every frame, kept between
// frames by the object's place in the list. A component leaves only with its object, and one
// added later goes after those already there: a kept component that is alive and sits on the
// object asked about is still that object's first T. Any other entry is looked up again.

#include <cstddef>
#include <vector>

#include "game/platform/scene.h"

namespace sg {

template <class T>
class KeptComponents {
 public:
  /// The first T on `object`, the object at `place` in the caller's list; empty when it has none.
  const Ref<T>& of(std::size_t place, const GameObject& object) {
    if (place >= kept_.size()) kept_.resize(place + 1);
    Ref<T>& kept = kept_[place];
    const T* found = kept.tryGet();
    if (!found || &found->gameObject() != &object) kept = object.getComponent<T>();
    return kept;
  }

 private:
  std::vector<Ref<T>> kept_;
};

}  // namespace sg
