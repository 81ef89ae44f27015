#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/platform/scene.h"

namespace sg {

/// The engine's field archives (JsonFieldReader, JsonFieldWriter): FieldArchive plus what the codecs of
/// FieldCodecs.h need beyond it.
class SceneFieldArchive : public FieldArchive {
 public:
  /// An optional whole number: a reader sets it from the file (null leaves it empty), a writer writes it or null.
  virtual void optionalInt32(std::optional<std::int32_t>& v) = 0;
  /// Called by a button binding's codec after its members: a reader checks that `component` is a registered
  /// type with operation `operation` taking an argument exactly when `hasArgument`; a writer does nothing.
  virtual void checkOperation(const std::string& component, const std::string& operation, bool hasArgument) = 0;
};

}  // namespace sg
