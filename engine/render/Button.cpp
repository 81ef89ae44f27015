// Button presses: each binding names a target object, a registered component
// type and one of its operations. The component is found by type name, so a
// binding to a base type reaches a derived component registered with
// `inherits<Base>()`. A binding that names nothing the registry or the target
// has is logged and skipped; the other bindings still fire. While the engine's
// overlay holds the game (a full-screen advertisement), only buttons under it fire.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ButtonInput.h"
#include "game/platform/drawing.h"

namespace sg {

namespace {
Ref<GameObject> selectedObject;

bool isOrInherits(const ComponentRegistry& registry, const ComponentTypeInfo& type, std::type_index wanted) {
  if (type.type == wanted) return true;
  for (auto base : type.bases)
    if (const auto* info = registry.find(base); info && isOrInherits(registry, *info, wanted)) return true;
  return false;
}

Component* componentOfType(const ComponentRegistry& registry, const GameObject& target,
                           const ComponentTypeInfo& wanted) {
  for (const auto& component : target.components()) {
    const auto* type = registry.find(component->typeName());
    if (type && isOrInherits(registry, *type, wanted.type)) return component.tryGet();
  }
  return nullptr;
}

void fire(World& world, const std::string& buttonName, const ButtonBinding& binding) {
  const ComponentRegistry& registry = world.registry();
  std::string what = buttonName + ": button binding " + binding.component + "." + binding.operation;
  const ComponentTypeInfo* type = registry.find(binding.component);
  const OperationInfo* operation = type ? registry.operationOf(*type, binding.operation) : nullptr;
  if (!operation) return Log::warning(what + ": no such operation");
  if (!binding.target) return Log::warning(what + ": the target object is gone");
  Component* component = componentOfType(registry, *binding.target, *type);
  if (!component) return Log::warning(what + ": " + binding.target->name() + " has no " + binding.component);
  world.callMoment(*component, Moment::ButtonOperation,
                   [&] { operation->call(*component, binding.argument.value_or(0)); });
}

bool isWithin(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = &object; o; o = o->parent().tryGet())
    if (o == &ancestor) return true;
  return false;
}
}  // namespace

void Button::press() {
  // While a full-screen advertisement holds the game, only its own buttons answer (scripted presses too).
  const GameObject* holding = Engine::current().holdingObject();
  if (holding && !isWithin(gameObject(), *holding)) {
    Log::info(gameObject().name() + ": press skipped while an advertisement is on screen");
    return;
  }
  selectedObject = object();
  // A binding may remove this button's object; copy what the loop needs first.
  const std::vector<ButtonBinding> bindings = onClick;
  const std::string name = gameObject().name();
  World& world = Engine::current().world();
  for (const ButtonBinding& binding : bindings) fire(world, name, binding);
}

namespace EventSystem {
Ref<GameObject> currentSelectedGameObject() { return selectedObject; }
bool isPressOnButton() { return ButtonInput::pressOnButton(); }
}  // namespace EventSystem

}  // namespace sg
