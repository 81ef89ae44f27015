#pragma once
// Scenes written for one test into a copy of the content folder, and the main camera's view.

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game/support/GameFixture.h"

namespace sg {

class CameraFixture : public GameFixture {
 protected:
  /// Loads a scene whose objects are the JSON list `objects`, with the real content's assets.
  void loadObjects(const std::string& objects) { loadSceneText(R"({"objects": )" + objects + "}"); }
  /// Loads the scene file `text` as a scene of the real content.
  void loadSceneText(const std::string& text) {
    std::filesystem::path dir = tempDir / "content";
    if (!std::filesystem::exists(dir))
      std::filesystem::copy(SLINGSHOT_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
    std::ofstream(dir / "scenes" / "camera_test.json") << text;
    load("camera_test", dir);
  }
  Camera& camera() const { return *Camera::main(); }
  Vec3 cameraPosition() const { return camera().gameObject().position(); }
  /// Two touches at `a` and `b` (pixels) that moved by `da` and `db` since the previous frame.
  static std::vector<Touch> twoTouches(Vec2 a, Vec2 da, Vec2 b, Vec2 db) {
    return {Touch{0, a, da, TouchPhase::Moved}, Touch{1, b, db, TouchPhase::Moved}};
  }
};

}  // namespace sg
