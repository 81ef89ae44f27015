#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/JsonPlace.h"

namespace sg {

/// A scene, template or index file that cannot be loaded; the text names the file, the place and the fault.
class SceneError : public std::runtime_error {
 public:
  /// Thrown by the scene room for a fault in a whole file ("content/scenes/x.json: no such file").
  SceneError(const std::string& file, const std::string& message) : std::runtime_error(file + ": " + message) {}
  /// Thrown by the scene room for a fault at one value ("content/scenes/3.json: /objects/4/rotation: ...").
  SceneError(const JsonPlace& place, const std::string& message)
      : std::runtime_error(place.pointer.empty() ? place.file + ": " + message
                                                 : place.file + ": " + place.pointer + ": " + message) {}
};

}  // namespace sg
