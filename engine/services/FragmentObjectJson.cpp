/*
 * Writes live objects as scene entries, leaving out what the loader would assume anyway. The
 * object method handles name and placement and recurses into children; for each component it
 * compares every field with that of a newly created one. The fields method makes no such
 * comparison and writes whatever it is asked for.
 */
#include "engine/services/FragmentObjectJson.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/JsonFieldWriter.h"

namespace sg {

namespace {

// Shifts the decimals up, rounds and shifts back: 0.123456 becomes 12345.6, then 12346, then
// 0.12346. Working in double keeps float noise out of the written digits.
double rounded(float value) {
  double scale = std::pow(10.0, FragmentObjectJson::Decimals);
  double r = std::round(static_cast<double>(value) * scale) / scale;
  // Negative zero equals 0 too, so a tiny negative value such as -0.000001 comes out as 0.0 and
  // not as -0.0.
  return r == 0 ? 0.0 : r;
}

// [x, y], with z only when it is not the one the loader assumes.
nlohmann::ordered_json point(Vec3 v, float usualZ) {
  nlohmann::ordered_json p = {rounded(v.x), rounded(v.y)};
  if (v.z != usualZ) p.push_back(rounded(v.z));
  return p;
}

}  // namespace

nlohmann::ordered_json FragmentObjectJson::object(const GameObject& object) const {
  nlohmann::ordered_json entry;
  entry["name"] = object.name();
  if (object.tag() != "Untagged") entry["tag"] = object.tag();
  if (object.layer() != "Default") entry["layer"] = object.layer();
  if (!object.activeSelf()) entry["active"] = false;
  entry["position"] = point(object.localPosition(), 0);
  // Compared after rounding, so a leftover angle of 0.000001 does not put a rotation of 0.0 in the
  // file.
  if (rounded(object.localRotation()) != 0) entry["rotation"] = rounded(object.localRotation());
  if (object.localScale() != Vec3{1, 1, 1}) entry["scale"] = point(object.localScale(), 1);
  // This reference is good only until "children" is added: ordered_json keeps its members in a
  // vector, which may move them when it grows. The components are therefore filled first.
  nlohmann::ordered_json& components = entry["components"] = nlohmann::ordered_json::array();
  for (const Ref<Component>& c : object.components()) components.push_back(component(*c));
  if (object.childCount() > 0) {
    nlohmann::ordered_json& children = entry["children"] = nlohmann::ordered_json::array();
    for (int i = 0; i < object.childCount(); ++i) children.push_back(this->object(*object.child(i)));
  }
  return entry;
}

nlohmann::ordered_json FragmentObjectJson::component(Component& c) const {
  const ComponentTypeInfo& type = *registry_.find(c.typeName());
  std::unique_ptr<Component> fresh = type.create();
  JsonFieldWriter writer;
  nlohmann::ordered_json entry;
  entry["type"] = type.name;
  for (const FieldInfo* field : registry_.fieldsOf(type)) {
    if (field->use == FieldUse::RuntimeOnly) continue;
    nlohmann::ordered_json value = writer.write(*field, c);
    // The written forms are compared, so a difference that the writer rounds away does not count
    // as one.
    if (value != writer.write(*field, *fresh)) entry[field->name] = std::move(value);
  }
  return entry;
}

nlohmann::ordered_json FragmentObjectJson::fields(Component& c, const std::vector<std::string>& names) const {
  JsonFieldWriter writer;
  // Starts as an empty object, so that no matching name gives {} and not null. Members follow the
  // registry's order, not that of `names`, and an empty list is written as such, which tells
  // replaceBaked to erase the key.
  nlohmann::ordered_json members = nlohmann::ordered_json::object();
  for (const FieldInfo* field : registry_.fieldsOf(*registry_.find(c.typeName())))
    if (std::find(names.begin(), names.end(), field->name) != names.end())
      members[field->name] = writer.write(*field, c);
  return members;
}

}  // namespace sg
