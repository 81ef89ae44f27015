// Key order is fixed by insertion (ordered_json) and floats are rounded by JsonFieldWriter, so the
// text depends only on the world's state, never on map order or on float noise below the last digit.

#include "engine/scene/StateDump.h"

#include <nlohmann/json.hpp>

#include "engine/core/ObjectPath.h"
#include "engine/scene/JsonFieldWriter.h"
#include "game/platform/physics.h"

namespace sg {
namespace {

using Json = nlohmann::ordered_json;

// A braced list of numbers becomes a JSON array, so the vector is written as [x,y] without keys.
Json vector2(Vec2 v) { return {JsonFieldWriter::rounded(v.x), JsonFieldWriter::rounded(v.y)}; }

Json vector3(Vec3 v) {
  return {JsonFieldWriter::rounded(v.x), JsonFieldWriter::rounded(v.y), JsonFieldWriter::rounded(v.z)};
}

// A component whose type is not registered is still listed with its type and enabled state, but
// its fields stay empty.
Json componentEntry(const ComponentRegistry& registry, Component& component) {
  Json entry = Json::object();
  entry["type"] = component.typeName();
  entry["enabled"] = component.enabled();
  // Started as an object because a default Json value is null: a component without fields then
  // prints {} and keeps the same shape as the others.
  Json fields = Json::object();
  if (const ComponentTypeInfo* type = registry.find(component.typeName())) {
    JsonFieldWriter writer;
    for (const FieldInfo* field : registry.fieldsOf(*type)) fields[field->name] = writer.write(*field, component);
  }
  entry["fields"] = std::move(fields);
  return entry;
}

Json objectEntry(const ComponentRegistry& registry, const GameObject& object) {
  Json entry = Json::object();
  entry["path"] = objectPath(object);
  entry["name"] = object.name();
  entry["tag"] = object.tag();
  entry["layer"] = object.layer();
  entry["activeSelf"] = object.activeSelf();
  entry["activeInHierarchy"] = object.activeInHierarchy();
  entry["position"] = vector3(object.position());
  entry["rotation"] = JsonFieldWriter::rounded(object.rotation());
  // Without a Rigidbody2D the key is left out, so a reader can tell "no body" from a body at rest,
  // which has zeros.
  if (Ref<Rigidbody2D> body = object.getComponent<Rigidbody2D>()) entry["velocity"] = vector2(body->velocity());
  Json components = Json::array();
  for (const Ref<Component>& component : object.components()) {
    // An empty Ref is passed over, since componentEntry needs a live component to read.
    if (component) components.push_back(componentEntry(registry, *component));
  }
  entry["components"] = std::move(components);
  return entry;
}

}  // namespace

std::string dumpFrame(const World& world, long frame, const std::vector<std::string>& logLinesOfFrame) {
  Json line = Json::object();
  line["frame"] = frame;
  Json objects = Json::array();
  for (const GameObject* object : world.objects()) {
    if (object->self()) objects.push_back(objectEntry(world.registry(), *object));  // removed ones wait for compaction
  }
  line["objects"] = std::move(objects);
  line["log"] = logLinesOfFrame;
  // A negative indent makes dump print without line breaks, and breaks inside strings are escaped,
  // so a frame stays on one line. The replace handler matters for names and log text that are not
  // valid UTF-8: the bad bytes become replacement characters, where the default handler would
  // throw and lose the frame.
  constexpr int kOneLine = -1;
  return line.dump(kOneLine, ' ', false, Json::error_handler_t::replace);
}

}  // namespace sg
