#pragma once
// Plain values read from scene JSON, shared by the object properties and the component fields. Each
// reader throws SceneError at `place` with what it expected.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/JsonPlace.h"
#include "game/platform/scene.h"

namespace sg {

/// true or false.
bool readBool(const nlohmann::json& value, const JsonPlace& place);
/// Any number within float range.
float readFloat(const nlohmann::json& value, const JsonPlace& place);
/// A whole number within int32 range (3 and 3.0 both count).
std::int32_t readInt32(const nlohmann::json& value, const JsonPlace& place);
/// A JSON string.
std::string readText(const nlohmann::json& value, const JsonPlace& place);
/// [x, y].
Vec2 readVec2(const nlohmann::json& value, const JsonPlace& place);
/// [x, y] or [x, y, z]; a missing z is `missingZ` (callers pass the z the value replaces).
Vec3 readVec3(const nlohmann::json& value, const JsonPlace& place, float missingZ);
/// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
Color readColor(const nlohmann::json& value, const JsonPlace& place);
/// The value itself when it is a JSON array.
const nlohmann::json& requireList(const nlohmann::json& value, const JsonPlace& place);
/// The value itself when it is a JSON object.
const nlohmann::json& requireObject(const nlohmann::json& value, const JsonPlace& place);

}  // namespace sg
