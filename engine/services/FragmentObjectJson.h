#pragma once
// Objects made at edit time (baked fragments) written as scene-file JSON that the loader reads
// back: keys in the loader's order, placements rounded to Decimals places, and of each component
// only the settable fields that differ from a new component's, rounded as the state dump rounds.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/platform/scene.h"

namespace sg {

class FragmentObjectJson {
 public:
  /// Decimal places of positions, rotations and scales: a hundredth of a millimetre.
  static constexpr int Decimals = 5;

  /// `registry` (the engine's) must outlive this object.
  explicit FragmentObjectJson(const ComponentRegistry& registry) : registry_(registry) {}

  /// `object` with its components and children, as a scene-file entry.
  nlohmann::ordered_json object(const GameObject& object) const;
  /// The fields named in `names` of `component`, as a component entry's members.
  nlohmann::ordered_json fields(Component& component, const std::vector<std::string>& names) const;

 private:
  nlohmann::ordered_json component(Component& component) const;

  const ComponentRegistry& registry_;
};

}  // namespace sg
