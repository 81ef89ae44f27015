/*
 * Turns names from scene files into paths inside the content folder and checks that the assets
 * they name exist. Every candidate path goes through resolve, which throws a SceneError at the
 * place that named it if it leads outside. Assets found are remembered to spare later disk checks,
 * while required sprites and clips are collected separately until takeRequiredAssets hands them
 * over.
 */
#include "engine/scene/ContentRoot.h"

#include <algorithm>
#include <system_error>

#include "engine/scene/SceneError.h"

namespace sg {
namespace {

// A sprite is named by its path under content/ ("sprites/balls/ball0") or, as the renderer also
// accepts, under content/sprites/ ("balls/ball0"); audio and font names carry their folder
// ("audio/whoosh", "fonts/DejaVuSans-Bold").
struct AssetFiles {
  const char* kind;
  // Put directly in front of the name, hence the trailing slash; an empty entry means the content
  // folder itself.
  std::vector<std::string> folders;
  std::vector<std::string> extensions;
};

AssetFiles assetFiles(AssetKind kind) {
  switch (kind) {
    case AssetKind::Sprite:
      return {"sprite", {"", "sprites/"}, {".svg", ".png"}};
    case AssetKind::Audio:
      return {"audio clip", {""}, {".wav", ".ogg"}};
    case AssetKind::Font:
      return {"font", {""}, {".ttf"}};
  }
  // Reached only by a value outside the enumerators; with no folders to search, requireAsset then
  // throws.
  return {"asset", {}, {}};
}

// `root` ends in a name, never in a separator (see canonicalFolder).
bool isInside(const std::filesystem::path& candidate, const std::filesystem::path& root) {
  // Compares whole path components, so "content2" is not inside "content". The root itself counts
  // as inside.
  return std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end()).first == root.end();
}

std::filesystem::path canonicalFolder(const std::filesystem::path& directory) {
  std::filesystem::path canonical = std::filesystem::weakly_canonical(directory);
  // A trailing separator would leave an empty last component that no candidate matches, so it is
  // dropped.
  return canonical.has_filename() ? canonical : canonical.parent_path();
}

// Works on the path's text alone: "data/content/" gives "content". A path with no last name, such
// as "/", falls back to "content".
std::string folderLabel(const std::filesystem::path& directory) {
  std::filesystem::path normal = directory.lexically_normal();
  if (!normal.has_filename()) normal = normal.parent_path();
  std::string label = normal.filename().string();
  return label.empty() ? "content" : label;
}

}  // namespace

ContentRoot::ContentRoot(const std::filesystem::path& directory)
    : canonical_(canonicalFolder(directory)), label_(folderLabel(directory)) {}

std::filesystem::path ContentRoot::resolve(std::string_view relative, const JsonPlace& from) const {
  std::filesystem::path path(relative);
  // Refuses any "..", even where the path would end up inside, as in "a/../b".
  bool climbs = std::any_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
  if (relative.empty() || path.is_absolute() || path.has_root_name() || climbs) {
    throw SceneError(from, "path '" + std::string(relative) + "' leaves the content folder");
  }
  std::error_code error;
  // Follows symbolic links, so a link pointing out of the folder fails the check below. The file
  // need not exist yet.
  std::filesystem::path resolved = std::filesystem::weakly_canonical(canonical_ / path, error);
  if (error || !isInside(resolved, canonical_)) {
    throw SceneError(from, "path '" + std::string(relative) + "' leaves the content folder");
  }
  return resolved;
}

std::string ContentRoot::displayName(std::string_view relative) const { return label_ + "/" + std::string(relative); }

void ContentRoot::requireAsset(std::string_view name, AssetKind kind, const JsonPlace& from) const {
  // Noted even when already found: takeRequiredAssets empties the required sets but leaves found_
  // filled.
  if (found_.count({kind, std::string(name)})) return noteRequired(name, kind);
  resolve(name, from);  // names the asset as given when it climbs out or is absolute
  AssetFiles files = assetFiles(kind);
  std::string tried;
  // Sprite "balls/ball0" is tried as balls/ball0.svg, balls/ball0.png, then the same two under
  // sprites/; the first regular file wins.
  for (const std::string& folder : files.folders) {
    std::string stem = folder + std::string(name);
    for (const std::string& extension : files.extensions) {
      std::error_code error;
      if (!std::filesystem::is_regular_file(resolve(stem + extension, from), error)) continue;
      found_.emplace(kind, name);
      return noteRequired(name, kind);
    }
    // Builds the error's list, such as "content/balls/ball0.svg or .png,
    // content/sprites/balls/ball0.svg or .png".
    tried += (tried.empty() ? "" : ", ") + displayName(stem) + files.extensions.front();
    for (std::size_t i = 1; i < files.extensions.size(); ++i) tried += " or " + files.extensions[i];
  }
  throw SceneError(from, "no " + std::string(files.kind) + " '" + std::string(name) + "' (" + tried + ")");
}

// Fonts are checked but not recorded.
void ContentRoot::noteRequired(std::string_view name, AssetKind kind) const {
  if (kind == AssetKind::Sprite) requiredSprites_.emplace(name);
  if (kind == AssetKind::Audio) requiredClips_.emplace(name);
}

SceneAssets ContentRoot::takeRequiredAssets() const {
  SceneAssets assets{{requiredSprites_.begin(), requiredSprites_.end()},
                     {requiredClips_.begin(), requiredClips_.end()}};
  // Cleared after copying, so the next call returns only what was required since this one.
  requiredSprites_.clear();
  requiredClips_.clear();
  return assets;
}

}  // namespace sg
