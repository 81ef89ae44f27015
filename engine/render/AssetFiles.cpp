/*
 * Resolves a sprite name to a file: content/ is tried before content/sprites/, .svg before .png in
 * each, and the first regular file wins.
 */
#include "engine/render/AssetFiles.h"

#include <system_error>

namespace sg {

std::optional<std::filesystem::path> AssetFiles::sprite(const std::string& name) const {
  if (name.empty() || name.find("..") != std::string::npos) return std::nullopt;
  for (const auto& folder : {content_, content_ / "sprites"})
    for (const char* extension : {".svg", ".png"}) {
      std::filesystem::path candidate = folder / (name + extension);
      // With an error code, a failed lookup counts as no match instead of throwing.
      std::error_code error;
      if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
  return std::nullopt;
}

}  // namespace sg
