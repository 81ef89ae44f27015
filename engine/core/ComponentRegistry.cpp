// The registry of component types: names, factories, fields and operations.

#include <stdexcept>

#include "game/platform/scene.h"

namespace sg {

// Holds the registered component types in registration order, with two indexes by C++ type beside
// them. Entries sit behind unique_ptr, so the raw pointers in the indexes survive growth of
// types_. Field and operation queries recurse through the recorded bases, skipping a base that is
// not registered.
ComponentTypeInfo& ComponentRegistry::insert(std::string name, std::type_index type,
                                             std::function<std::unique_ptr<Component>()> create) {
  if (find(name) || find(type)) throw std::logic_error("component type registered twice: " + name);
  auto info = std::make_unique<ComponentTypeInfo>();
  info->name = std::move(name);
  info->type = type;
  info->create = std::move(create);
  // Both indexes are filled before info is moved into types_, as info.get() would be null
  // afterwards.
  byType_.emplace(type, info.get());
  byTypeName_.emplace(type.name(), info.get());
  types_.push_back(std::move(info));
  return *types_.back();
}

const ComponentTypeInfo* ComponentRegistry::find(std::string_view name) const {
  for (auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

const ComponentTypeInfo* ComponentRegistry::find(std::type_index type) const {
  if (auto same = byTypeName_.find(type.name()); same != byTypeName_.end()) return same->second;
  auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : found->second;
}

std::vector<const FieldInfo*> ComponentRegistry::fieldsOf(const ComponentTypeInfo& info) const {
  std::vector<const FieldInfo*> fields;
  // Inherited fields come first, base by base; a base reached by two paths lists its fields twice.
  for (auto base : info.bases)
    if (const auto* b = find(base)) {
      auto inherited = fieldsOf(*b);
      fields.insert(fields.end(), inherited.begin(), inherited.end());
    }
  for (auto& f : info.fields) fields.push_back(&f);
  return fields;
}

const OperationInfo* ComponentRegistry::operationOf(const ComponentTypeInfo& info, std::string_view name) const {
  // The type's own operations win over a base's of the same name; bases are then searched depth
  // first.
  for (auto& op : info.operations)
    if (op.name == name) return &op;
  for (auto base : info.bases)
    if (const auto* b = find(base))
      if (const auto* op = operationOf(*b, name)) return op;
  return nullptr;
}

}  // namespace sg
