#pragma once
// How big a sprite is in the world, for mapping fragment outlines onto its texture. A sprite's
// world size is its pixel size at 100 pixels per metre; the pixel size is read from the file
// itself (an SVG's width and height attributes, a PNG's header), so no renderer is needed.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/platform/scene.h"

namespace sg {

class FragmentSpriteSize {
 public:
  static constexpr float kPixelsPerMetre = 100;

  /// World size in metres of sprite `name` ("bricks/wood_block"), read once per name; nothing
  /// when the file is missing or gives no size. Called by the fragment generator.
  static std::optional<Vec2> of(const std::string& name);
  /// Reads the sizes of `names` not read yet (a scene's sprites, when it loads), so that a break
  /// later in the scene reads no file.
  static void prepare(const std::vector<std::string>& names);
  /// Reads sprites from `directory` from now on (the app's content folder; SLINGSHOT_CONTENT_DIR
  /// until called) and forgets the sizes read so far.
  static void useContentDirectory(std::filesystem::path directory);
  /// Pixel size (width, height) of an SVG document's root element or a PNG file's bytes.
  static std::optional<Vec2> pixelSize(const std::string& bytes);
};

}  // namespace sg
