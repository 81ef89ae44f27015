/*
 * Converts single JSON values to engine types, checking kind, length and range before anything is
 * returned. The vector and color readers build on readNumbers, which passes each element to
 * readFloat with the element's own place, so an error names the exact entry. Nothing is clamped or
 * silently replaced: a value that does not fit throws. The functions share no state and can be
 * called in any order.
 */
#include "engine/scene/JsonValues.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/SceneError.h"

namespace sg {
namespace {

constexpr const char* kColorForms = "expected [r, g, b], [r, g, b, a] or \"#rrggbb\"";

double readNumber(const nlohmann::json& value, const JsonPlace& place, const char* expected) {
  if (!value.is_number()) throw SceneError(place, expected);
  return value.get<double>();
}

// Both bounds are inclusive. A wrong kind or length is reported at the list, a bad element at its
// index. Callers may index up to least - 1 without a test of their own.
std::vector<float> readNumbers(const nlohmann::json& value, const JsonPlace& place, std::size_t least, std::size_t most,
                               const char* expected) {
  if (!value.is_array() || value.size() < least || value.size() > most) throw SceneError(place, expected);
  std::vector<float> numbers;
  for (std::size_t i = 0; i < value.size(); ++i) numbers.push_back(readFloat(value[i], place.child(i)));
  return numbers;
}

// Returns -1 for a character that is not a hex digit.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Color readHexColor(const std::string& text, const JsonPlace& place) {
  // The only lengths let through are "#" plus 6 or 8 digits, so the loop below can read text[i +
  // 1] without passing the end.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') throw SceneError(place, kColorForms);
  std::vector<float> channels;
  for (std::size_t i = 1; i < text.size(); i += 2) {
    int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
    if (high < 0 || low < 0) throw SceneError(place, kColorForms);
    channels.push_back(static_cast<float>(high * 16 + low) / 255.0f);
  }
  return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f};
}

}  // namespace

bool readBool(const nlohmann::json& value, const JsonPlace& place) {
  if (!value.is_boolean()) throw SceneError(place, "expected true or false");
  return value.get<bool>();
}

float readFloat(const nlohmann::json& value, const JsonPlace& place) {
  double number = readNumber(value, place, "expected a number");
  // Checked while still a double, because converting a value beyond float range is undefined
  // behaviour.
  if (std::abs(number) > std::numeric_limits<float>::max()) throw SceneError(place, "number out of range");
  return static_cast<float>(number);
}

std::int32_t readInt32(const nlohmann::json& value, const JsonPlace& place) {
  constexpr const char* kExpected = "expected a whole number";
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
    throw SceneError(place, "whole number out of range");
  }
  double number = readNumber(value, place, kExpected);
  // Lets 3.0 through as 3 but refuses 3.5.
  if (std::trunc(number) != number) throw SceneError(place, kExpected);
  // A double holds every int32 exactly, so both limits compare without rounding, and the cast
  // below is defined only within them.
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
    throw SceneError(place, "whole number out of range");
  }
  return static_cast<std::int32_t>(number);
}

std::string readText(const nlohmann::json& value, const JsonPlace& place) {
  if (!value.is_string()) throw SceneError(place, "expected a text");
  return value.get<std::string>();
}

Vec2 readVec2(const nlohmann::json& value, const JsonPlace& place) {
  std::vector<float> n = readNumbers(value, place, 2, 2, "expected [x, y]");
  return {n[0], n[1]};
}

Vec3 readVec3(const nlohmann::json& value, const JsonPlace& place, float missingZ) {
  std::vector<float> n = readNumbers(value, place, 2, 3, "expected [x, y] or [x, y, z]");
  // A list of two keeps the caller's z; with three, missingZ is ignored.
  return {n[0], n[1], n.size() == 3 ? n[2] : missingZ};
}

Color readColor(const nlohmann::json& value, const JsonPlace& place) {
  if (value.is_string()) return readHexColor(value.get<std::string>(), place);
  std::vector<float> n = readNumbers(value, place, 3, 4, kColorForms);
  for (std::size_t i = 0; i < n.size(); ++i) {
    // Needed only for the list form, as hex pairs cannot leave 0 to 1. The error points at the
    // single component.
    if (n[i] < 0 || n[i] > 1) throw SceneError(place.child(i), "color components run from 0 to 1");
  }
  return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

// Hands back the same reference, not a copy, so the result lives only as long as value does.
const nlohmann::json& requireList(const nlohmann::json& value, const JsonPlace& place) {
  if (!value.is_array()) throw SceneError(place, "expected a list");
  return value;
}

const nlohmann::json& requireObject(const nlohmann::json& value, const JsonPlace& place) {
  if (!value.is_object()) throw SceneError(place, "expected an object");
  return value;
}

}  // namespace sg
