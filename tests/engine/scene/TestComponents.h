/*
 * Plain classes hold the data, and registerTestComponents binds text names to their members, which
 * is how scene texts and the state dump reach them. Launcher and Clicker carry the values to load
 * and show, while MomentProbe fills its own fields in awake() for a test to read afterwards. A
 * member that is not registered has no name in a scene.
 */
#pragma once
// Small components that exist only for the scene tests: one field of every kind, a base and a derived
// type for component refs, buttons and animation keys, and a probe that records its moments.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/FieldCodecs.h"
#include "game/platform/drawing.h"
#include "game/platform/scene.h"

namespace sg::testing {

enum class LaunchMode { Idle = 0, Pulling = 1, Flying = 2 };

class Holder : public Component {
 public:
  std::int32_t slot = 0;
};

class RackHolder : public Holder {};

class Launcher : public Component {
 public:
  // The capitals are part of the scene key: the registration and the scene texts spell it the same
  // way.
  float ThrowSpeed = 1;
  std::int32_t shots = 0;
  bool armed = false;
  std::string label;
  Vec2 aim;
  Vec3 home{0, 0, 5};
  Color tint;
  LaunchMode mode = LaunchMode::Idle;
  std::string sprite;
  std::string clip;
  Ref<GameObject> target;
  Ref<Holder> holder;
  std::vector<Vec2> path;
  std::int32_t counter = 0;  // runtime

  void fire() {}
  // Takes an int where fire() takes nothing, so operations with and without an argument are both
  // registered.
  void fireAt(int) {}
};

class Clicker : public Component {
 public:
  std::vector<ButtonBinding> onClick;
  std::vector<AnimationKey> keys;
};

class MomentProbe : public Component {
 public:
  Ref<GameObject> target;
  std::int32_t awakeCount = 0;    // runtime
  bool targetSetAtAwake = false;  // runtime

  // A count, unlike a flag, shows a second awake(). The target is sampled at this moment, so a
  // reference filled in later still leaves targetSetAtAwake false.
  void awake() override {
    ++awakeCount;
    targetSetAtAwake = static_cast<bool>(target);
  }
};

inline void registerTestComponents(ComponentRegistry& registry) {
  registry.add<Holder>("Holder").field("slot", &Holder::slot);
  // RackHolder has no field of its own to bind; inherits ties it to Holder's registration, where
  // "slot" is.
  registry.add<RackHolder>("RackHolder").inherits<Holder>();
  // The mode names carry no numbers and are matched to LaunchMode by position, so "Pulling",
  // second in the list, stands for 1. A new mode needs its name at the matching place.
  registry.add<Launcher>("Launcher")
      .field("ThrowSpeed", &Launcher::ThrowSpeed)
      .field("shots", &Launcher::shots)
      .field("armed", &Launcher::armed)
      .field("label", &Launcher::label)
      .field("aim", &Launcher::aim)
      .field("home", &Launcher::home)
      .field("tint", &Launcher::tint)
      .enumeration("mode", &Launcher::mode, {"Idle", "Pulling", "Flying"})
      .asset("sprite", &Launcher::sprite, AssetKind::Sprite)
      .asset("clip", &Launcher::clip, AssetKind::Audio)
      .field("target", &Launcher::target)
      .field("holder", &Launcher::holder)
      .field("path", &Launcher::path)
      .runtime("counter", &Launcher::counter)
      .operation("fire", &Launcher::fire)
      .operation("fireAt", &Launcher::fireAt);
  registry.add<Clicker>("Clicker").field("onClick", &Clicker::onClick).field("keys", &Clicker::keys);
  registry.add<MomentProbe>("MomentProbe")
      .field("target", &MomentProbe::target)
      .runtime("awakeCount", &MomentProbe::awakeCount)
      .runtime("targetSetAtAwake", &MomentProbe::targetSetAtAwake);
}

}  // namespace sg::testing
