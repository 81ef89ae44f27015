#pragma once
// Numbers in error messages, as short as they can be ("0.25", "-1", "nan").

#include <cstdio>
#include <string>

namespace sg {

/// `value` as printf's %g writes it.
inline std::string numberText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace sg
