/*
 * Turns one component field into a JSON value by letting the field visit this archive. Each
 * callback writes to the slot target_ points at; lists and structures create a child slot and
 * redirect target_ to it through into while the nested visit runs. The callbacks therefore need a
 * target set by write, and the resize and assign functions they are given go unused, so the
 * component is not changed.
 */
#include "engine/scene/JsonFieldWriter.h"

#include <charconv>
#include <cmath>

#include "engine/core/ObjectPath.h"

namespace sg {

nlohmann::ordered_json JsonFieldWriter::write(const FieldInfo& field, Component& component) {
  nlohmann::ordered_json out;
  into(out, [&] { field.visit(component, *this); });
  return out;
}

// Goes through decimal text and back, so the double is the one nearest the short decimal: 123456
// becomes "1.2346e+05" and then 123460, and 0.1f becomes 0.1 instead of 0.10000000149.
double JsonFieldWriter::rounded(float value) {
  if (!std::isfinite(value)) return value;  // written as null
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, kSignificantDigits).ptr;
  double result = 0;
  std::from_chars(text, end, result);
  // Negative zero compares equal to 0, so this replaces it with plain 0 and the sign never reaches
  // the text.
  return result == 0 ? 0.0 : result;
}

void JsonFieldWriter::value(Vec2& v) { *target_ = {rounded(v.x), rounded(v.y)}; }
void JsonFieldWriter::value(Vec3& v) { *target_ = {rounded(v.x), rounded(v.y), rounded(v.z)}; }
void JsonFieldWriter::value(Color& v) { *target_ = {rounded(v.r), rounded(v.g), rounded(v.b), rounded(v.a)}; }

// A value outside the names is written as its number, which the reader accepts as well, so it is
// not lost.
void JsonFieldWriter::enumeration(int& v, const std::vector<std::string>& names) {
  if (v >= 0 && static_cast<std::size_t>(v) < names.size()) {
    *target_ = names[static_cast<std::size_t>(v)];
  } else {
    *target_ = v;
  }
}

void JsonFieldWriter::objectRef(Ref<GameObject>& ref) {
  *target_ = ref ? nlohmann::ordered_json(objectPath(*ref)) : nlohmann::ordered_json();
}

void JsonFieldWriter::componentRef(const Ref<Component>& current, std::type_index,
                                   const std::function<void(const Ref<Component>&)>&) {
  if (!current) {
    *target_ = nullptr;
    return;
  }
  *target_ = nlohmann::ordered_json::object();
  (*target_)["object"] = objectPath(current->gameObject());
  (*target_)["type"] = current->typeName();
}

void JsonFieldWriter::list(std::size_t& size, const std::function<void(std::size_t)>&,
                           const std::function<void(std::size_t)>& element) {
  nlohmann::ordered_json& items = *target_ = nlohmann::ordered_json::array();
  // The reference to the new element is used only while its visit runs, before the next
  // emplace_back can move the array's storage.
  for (std::size_t i = 0; i < size; ++i) into(items.emplace_back(), [&] { element(i); });
}

void JsonFieldWriter::structure(
    const std::function<void(const std::function<void(std::string_view, const std::function<void()>&)>&)>& members) {
  nlohmann::ordered_json& object = *target_ = nlohmann::ordered_json::object();
  // An ordered object keeps members in the order they are visited. Each body finishes before the
  // next key is added, so its slot does not move while it is being written.
  members([&](std::string_view name, const std::function<void()>& body) { into(object[std::string(name)], body); });
}

void JsonFieldWriter::optionalInt32(std::optional<std::int32_t>& v) {
  *target_ = v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json();
}

// Saves the outer target and puts it back after body, so nested lists and structures return to
// their parent's slot.
void JsonFieldWriter::into(nlohmann::ordered_json& target, const std::function<void()>& body) {
  nlohmann::ordered_json* outer = std::exchange(target_, &target);
  body();
  target_ = outer;
}

}  // namespace sg
