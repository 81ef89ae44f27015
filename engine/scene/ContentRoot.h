#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Backends.h"
#include "engine/scene/JsonPlace.h"
#include "game/platform/scene.h"

namespace sg {

/// The content folder: turns the relative names used in files into paths that never leave it.
class ContentRoot {
 public:
  /// `directory` is the content folder (SLINGSHOT_CONTENT_DIR or the app's choice); it need not exist yet.
  explicit ContentRoot(const std::filesystem::path& directory);

  /// The file `relative` names ("templates/level.json"); throws SceneError at `from` when the name is
  /// absolute, holds "..", or resolves (through links) outside the folder.
  std::filesystem::path resolve(std::string_view relative, const JsonPlace& from) const;
  /// How messages name a content file: the folder's own name, then the relative name ("content/scenes/3.json").
  std::string displayName(std::string_view relative) const;
  /// Throws SceneError at `from` unless an asset `name` of `kind` exists: a sprite "balls/ball0" as
  /// balls/ball0 or sprites/balls/ball0 (.svg or .png), an audio clip "audio/whoosh" as audio/whoosh.wav
  /// or .ogg, a font "fonts/DejaVuSans-Bold" as fonts/DejaVuSans-Bold.ttf. An asset found once is taken
  /// as there from then on: scenes name the same pictures hundreds of times, and each look is a dozen
  /// file system calls.
  void requireAsset(std::string_view name, AssetKind kind, const JsonPlace& from) const;
  /// The sprites and clips that requireAsset found since the last call, then forgets them.
  SceneAssets takeRequiredAssets() const;

 private:
  void noteRequired(std::string_view name, AssetKind kind) const;

  std::filesystem::path canonical_;
  mutable std::set<std::string> requiredSprites_, requiredClips_;
  mutable std::set<std::pair<AssetKind, std::string>> found_;
  std::string label_;
};

}  // namespace sg
