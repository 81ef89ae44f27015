/*
 * Lays out a JSON tree by recursion. For each value, write first asks inline_ for the one-line
 * form and keeps it if it fits; otherwise it opens the container and calls itself for every
 * member, one level deeper. Floats pass through number at any depth, while other scalars use the
 * library's own dump.
 */
#include "engine/services/FragmentJsonText.h"

#include <charconv>

namespace sg {

std::string FragmentJsonText::format(const nlohmann::ordered_json& value) {
  std::string out;
  write(value, 0, 0, out);
  return out;
}

std::string FragmentJsonText::number(double value) {
  char text[32];
  // The shortest form of a double needs at most 24 characters, so the buffer suffices and the
  // error code is not looked at. No terminator is written, hence the end pointer.
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  std::string written(text, end);
  // A whole number stays a decimal, as it was read.
  if (written.find_first_of(".e") == std::string::npos) written += ".0";
  return written;
}

std::string FragmentJsonText::inline_(const nlohmann::ordered_json& value) {
  if (value.is_number_float()) return number(value.get<double>());
  if (value.is_object()) {
    std::string text = "{";
    for (const auto& [key, member] : value.items())
      text += (text.size() > 1 ? ", " : "") + nlohmann::ordered_json(key).dump() + ": " + inline_(member);
    return text + "}";
  }
  if (value.is_array()) {
    std::string text = "[";
    for (const auto& element : value) text += (text.size() > 1 ? ", " : "") + inline_(element);
    return text + "]";
  }
  return value.dump();
}

// `lead` is how many characters already stand on the line before the value.
void FragmentJsonText::write(const nlohmann::ordered_json& value, std::size_t indent, std::size_t lead,
                             std::string& out) {
  std::string flat = inline_(value);
  bool nested = value.is_object() || value.is_array();
  // With 10 characters of lead, a container of 90 stays on the line and one of 91 is broken up.
  // Scalars and empty containers have nothing to break, so they are written flat at any length.
  if (!nested || value.empty() || lead + flat.size() <= Width) {
    out += flat;
    return;
  }
  std::string inner(indent + 2, ' ');
  out += value.is_object() ? "{\n" : "[\n";
  std::size_t left = value.size();
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      std::string name = nlohmann::ordered_json(key).dump() + ": ";
      out += inner + name;
      write(member, indent + 2, inner.size() + name.size(), out);
      // The count reaches zero at the last member, which must not be followed by a comma in JSON.
      out += --left ? ",\n" : "\n";
    }
  } else {
    for (const auto& element : value) {
      out += inner;
      write(element, indent + 2, inner.size(), out);
      out += --left ? ",\n" : "\n";
    }
  }
  out += std::string(indent, ' ') + (value.is_object() ? "}" : "]");
}

}  // namespace sg
