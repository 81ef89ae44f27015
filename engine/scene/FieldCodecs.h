#pragma once
// How button bindings and animation keys travel through the engine's field archives, so that a room
// registering Button.onClick or Animation.keys can use `.field(...)`. Both are structures in files:
//   {"target": "Panel/Next", "component": "GameManager", "operation": "gamePlay", "argument": 3}
//   {"time": 0.5, "scale": [1.2, 1.2], "rotation": 0, "alpha": 1}

#include "engine/scene/SceneFieldArchive.h"
#include "game/platform/drawing.h"

namespace sg {

/// Works with the engine's archives only (a SceneFieldArchive); they check the operation at load.
template <>
struct FieldCodec<ButtonBinding> {
  static void visit(FieldArchive& a, ButtonBinding& binding) {
    auto& archive = dynamic_cast<SceneFieldArchive&>(a);
    archive.structure([&](const auto& member) {
      member("target", [&] { archive.objectRef(binding.target); });
      member("component", [&] { archive.value(binding.component); });
      member("operation", [&] { archive.value(binding.operation); });
      member("argument", [&] { archive.optionalInt32(binding.argument); });
    });
    archive.checkOperation(binding.component, binding.operation, binding.argument.has_value());
  }
};

template <>
struct FieldCodec<AnimationKey> {
  static void visit(FieldArchive& a, AnimationKey& key) {
    a.structure([&](const auto& member) {
      member("time", [&] { a.value(key.time); });
      member("scale", [&] { a.value(key.scale); });
      member("rotation", [&] { a.value(key.rotation); });
      member("alpha", [&] { a.value(key.alpha); });
    });
  }
};

}  // namespace sg
