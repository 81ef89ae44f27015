#pragma once
// Scene-file JSON as text that reads well and diffs line by line: a value that fits on its line
// is written on it ({"type": "Rigidbody2D", "mass": 0.5}, [0.25, -0.1]); a longer one is broken
// into one member or element per line, indented by two spaces. Numbers are written in their
// shortest exact form.

#include <nlohmann/json.hpp>
#include <string>

namespace sg {

class FragmentJsonText {
 public:
  /// Lines are kept within this many characters where a value allows.
  static constexpr std::size_t Width = 100;

  /// `value` as text, without a final newline.
  static std::string format(const nlohmann::ordered_json& value);

 private:
  static std::string inline_(const nlohmann::ordered_json& value);
  static void write(const nlohmann::ordered_json& value, std::size_t indent, std::size_t lead, std::string& out);
  static std::string number(double value);
};

}  // namespace sg
