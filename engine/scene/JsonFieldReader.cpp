/*
 * Reads the JSON entries of a component plan into a live component. For each key, read puts a
 * cursor on the JSON value and lets the field's visit call back the typed method that fits, which
 * takes its input from the cursor's value and reports errors at the cursor's place. Lists and
 * structures move the cursor deeper through within, so nested values go through the same methods.
 * These callbacks need a cursor, so they work only inside a within call. The first bad value
 * throws, and fields set before it stay set.
 */
#include "engine/scene/JsonFieldReader.h"

#include <algorithm>

#include "engine/scene/JsonValues.h"
#include "engine/scene/SceneError.h"

namespace sg {
namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  // The separator goes in front of a name once text holds something, so "a" and "b" give "a, b"
  // and an empty list gives "".
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Returns null for an unknown name, which read turns into an error at the key's place.
const FieldInfo* fieldNamed(const std::vector<const FieldInfo*>& fields, const std::string& name) {
  auto found = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo* field) { return field->name == name; });
  return found == fields.end() ? nullptr : *found;
}

}  // namespace

// Entries are applied in plan order, so when two of them hold the same key, the later one
// overwrites the value set by the earlier. A key that no entry holds leaves the component's field
// as it was.
void JsonFieldReader::read(Component& component, const ComponentPlan& plan) {
  std::vector<const FieldInfo*> fields = registry_.fieldsOf(*plan.type);
  for (const ComponentPlan::FieldEntry& entry : plan.entries) {
    for (const auto& [key, value] : entry.fields->items()) {
      // "type" is passed over before the field lookup; otherwise it would be looked up as a field
      // name and could be refused as unknown.
      if (key == "type") continue;
      JsonPlace at = entry.place.child(key);
      const FieldInfo* field = fieldNamed(fields, key);
      if (!field) throw SceneError(at, plan.type->name + " has no field '" + key + "'");
      if (field->use == FieldUse::RuntimeOnly) throw SceneError(at, "runtime field, not settable");
      within(value, at, [&] { field->visit(component, *this); });
    }
  }
}

void JsonFieldReader::value(bool& v) { v = readBool(current(), place()); }
void JsonFieldReader::value(std::int32_t& v) { v = readInt32(current(), place()); }
void JsonFieldReader::value(float& v) { v = readFloat(current(), place()); }
void JsonFieldReader::value(std::string& v) { v = readText(current(), place()); }
void JsonFieldReader::value(Vec2& v) { v = readVec2(current(), place()); }
// The present z is handed over as the fallback: [1, 2] read over (0, 0, 5) gives (1, 2, 5).
void JsonFieldReader::value(Vec3& v) { v = readVec3(current(), place(), v.z); }
void JsonFieldReader::value(Color& v) { v = readColor(current(), place()); }

void JsonFieldReader::enumeration(int& v, const std::vector<std::string>& names) {
  const nlohmann::json& given = current();
  if (given.is_number()) {
    v = readInt32(given, place());  // kept even outside the names: stored values are not validated
    return;
  }
  // A value that is neither number nor string counts as not found, so it gets the same error as an
  // unknown name.
  auto found = given.is_string() ? std::find(names.begin(), names.end(), given.get<std::string>()) : names.end();
  if (found == names.end()) throw SceneError(place(), "expected one of " + joined(names));
  // The stored value is the position in names: with names "a", "b", "c", the text "b" gives 1.
  v = static_cast<int>(found - names.begin());
}

// An empty name means no asset, so it is stored without asking the content root for one.
void JsonFieldReader::asset(std::string& name, AssetKind kind) {
  name = readText(current(), place());
  if (!name.empty()) content_.requireAsset(name, kind, place());
}

// Null leaves the ref empty. If the path leads to something other than a built GameObject, the
// path has still been checked by findObject, but the ref stays empty until a later read finds the
// object built.
void JsonFieldReader::objectRef(Ref<GameObject>& ref) {
  ref = {};
  if (current().is_null()) return;
  SceneTree::Item item = findObject();
  if (auto* const* object = std::get_if<GameObject*>(&item)) ref = (*object)->self();
}

// The JSON holds only an object path; the component type to look for comes from the field. The
// result goes through assign, which is also called with an empty ref on null, so that a ref held
// before gets replaced.
void JsonFieldReader::componentRef(const Ref<Component>&, std::type_index type,
                                   const std::function<void(const Ref<Component>&)>& assign) {
  Ref<Component> found;  // stays empty for a component not built yet
  if (current().is_null()) {
    assign(found);
    return;
  }
  SceneTree::Item item = findObject();
  if (!tree_.findComponent(item, type, found)) {
    // The current value is known to be a string here, because findObject has already read it as
    // one.
    throw SceneError(place(), "'" + current().get<std::string>() + "' has no " + tree_.typeName(type));
  }
  assign(found);
}

void JsonFieldReader::list(std::size_t& size, const std::function<void(std::size_t)>& resize,
                           const std::function<void(std::size_t)>& element) {
  const nlohmann::json& items = requireList(current(), place());
  // A copy, not a reference: within pushes onto cursors_, which may move its storage and leave a
  // reference from place() dangling. The JSON reference above stays valid, since cursors hold only
  // pointers to values.
  JsonPlace here = place();
  size = items.size();
  // Resizing comes before the loop so that every index passed to element exists.
  resize(size);
  for (std::size_t i = 0; i < size; ++i) within(items[i], here.child(i), [&] { element(i); });
}

// Works in two passes. The first lets the field announce its members, reads those present in the
// JSON and notes each name; an absent member keeps its value. The second refuses any key that was
// not announced, which can be known only once all names have been collected.
void JsonFieldReader::structure(
    const std::function<void(const std::function<void(std::string_view, const std::function<void()>&)>&)>& members) {
  const nlohmann::json& object = requireObject(current(), place());
  JsonPlace here = place();
  std::vector<std::string> known;
  members([&](std::string_view name, const std::function<void()>& body) {
    const std::string& key = known.emplace_back(name);
    // The contains test must come first, because indexing a const JSON object with a missing key
    // is undefined behaviour.
    if (object.contains(key)) within(object[key], here.child(key), body);
  });
  for (const auto& [key, value] : object.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      throw SceneError(here.child(key), "unknown member (expected " + joined(known) + ")");
    }
  }
}

void JsonFieldReader::optionalInt32(std::optional<std::int32_t>& v) {
  v = current().is_null() ? std::nullopt : std::optional(readInt32(current(), place()));
}

// Only checks, storing nothing. Errors point at the member of the current value that is wrong,
// except for a missing argument, which has no member to point at and is reported at the value
// itself.
void JsonFieldReader::checkOperation(const std::string& component, const std::string& operation, bool hasArgument) {
  const ComponentTypeInfo* type = registry_.find(component);
  if (!type) throw SceneError(place().child("component"), "unknown component type '" + component + "'");
  const OperationInfo* found = registry_.operationOf(*type, operation);
  if (!found) throw SceneError(place().child("operation"), component + " has no operation '" + operation + "'");
  if (found->takesInt && !hasArgument) {
    throw SceneError(place(), component + "." + operation + " needs an \"argument\"");
  }
  if (!found->takesInt && hasArgument) {
    throw SceneError(place().child("argument"), component + "." + operation + " takes no argument");
  }
}

// Cursors form a stack, so after a nested value has been read, the outer value and place are
// current again. Only the address of value is kept, so it must stay alive until body returns.
void JsonFieldReader::within(const nlohmann::json& value, JsonPlace place, const std::function<void()>& body) {
  cursors_.push_back({&value, std::move(place)});
  body();
  cursors_.pop_back();
}

SceneTree::Item JsonFieldReader::findObject() const {
  std::string path = readText(current(), place());
  std::optional<SceneTree::Item> item = tree_.find(path);
  if (!item) throw SceneError(place(), "no object at '" + path + "'");
  return *item;
}

}  // namespace sg
