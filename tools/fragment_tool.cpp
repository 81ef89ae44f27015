// For level authors: bakes the fragments of breakable objects into a scene file in advance, so
// that a break in play only shows pieces that already exist, deletes them again, and draws the
// baked outlines in blue over their objects into a picture to check them by eye.
//
//   fragment_tool bake 3                      every Explodable that content/scenes/3.json lists
//   fragment_tool bake 3 --object Tower/Plank --view plank.png
//   fragment_tool delete 3 --object Tower/Plank
//   fragment_tool view 3 --view all.png
//
// A run loads the scene as the game does, with the same seed each time (so a bake can be
// repeated exactly), and writes the file back pretty-printed; everything it does not bake is left
// as it was.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/services/FragmentBaker.h"
#include "engine/services/FragmentSpriteSize.h"
#include "engine/setup/GameEngine.h"
#include "game/platform/drawing.h"
#include "game/world/Explodable.h"
#include "game/world/LevelEditor.h"
#include "tools/ToolOptions.h"

namespace fs = std::filesystem;

namespace {

constexpr int ViewWidth = 1024;
constexpr int ViewHeight = 768;
constexpr float ViewMargin = 1.25f;  // the picture shows this much more than the outlines' extent

using Request = sg::FragmentToolOptions;

sg::BakeOperations explodableOperations() {
  auto explodable = [](sg::Component& c) -> sg::Explodable& { return dynamic_cast<sg::Explodable&>(c); };
  return {"Explodable",
          [=](sg::Component& c) { return explodable(c).fragments; },
          [=](sg::Component& c) { explodable(c).fragmentInEditor(); },
          [=](sg::Component& c) { explodable(c).deleteFragments(); },
          {"fragments", "polygons"}};
}

// A camera over the outlines of `explodables`, the only one enabled, for the picture.
void frameOutlines(sg::World& world, const std::vector<sg::Explodable*>& explodables) {
  sg::Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  sg::Vec2 high{-low.x, -low.y};
  for (sg::Explodable* e : explodables) {
    if (e->polygons.empty()) e->setPolygonsForDrawing();
    std::vector<sg::Vec2> points = {{0, 0}};
    for (const auto& outline : e->polygons) points.insert(points.end(), outline.begin(), outline.end());
    for (sg::Vec2 p : points) {
      sg::Vec2 w = e->gameObject().transformPoint(p);
      low = {std::min(low.x, w.x), std::min(low.y, w.y)};
      high = {std::max(high.x, w.x), std::max(high.y, w.y)};
    }
  }
  // The picture shows the level alone: no other camera, no interface over it.
  for (sg::GameObject* o : world.objects()) {
    if (auto camera = o->getComponent<sg::Camera>()) camera->setEnabled(false);
    if (o->getComponent<sg::Canvas>()) o->setActive(false);
  }
  sg::GameObject& viewer = world.create("Fragment view");
  viewer.setPosition((low + high) / 2);
  sg::Camera& camera = *viewer.addComponent<sg::Camera>();
  float aspect = static_cast<float>(ViewWidth) / ViewHeight;
  camera.orthographicSize = std::max({(high.y - low.y) / 2, (high.x - low.x) / 2 / aspect, 0.5f}) * ViewMargin;
}

void drawView(sg::Engine& engine, sg::FragmentBaker& baker, const std::vector<std::string>& paths,
              const Request& request) {
  std::vector<sg::Explodable*> explodables;
  for (const std::string& path : paths) explodables.push_back(&dynamic_cast<sg::Explodable&>(baker.componentAt(path)));
  frameOutlines(engine.world(), explodables);
  for (sg::Explodable* e : explodables) e->drawOutlines();
  sg::renderScreenshot(engine.world(), ViewWidth, ViewHeight, request.view, request.content);
  std::cout << "drew the outlines of " << paths.size() << " object(s) into " << request.view << '\n';
}

void run(const Request& request, const fs::path& saveDir) {
  sg::GameEngineOptions options;
  options.contentDir = request.content;
  options.saveDir = saveDir;
  options.seed = request.seed;
  std::unique_ptr<sg::Engine> engine = sg::makeGameEngine(options);
  sg::FragmentSpriteSize::useContentDirectory(request.content);
  engine->loadSceneNow(request.scene);

  sg::FragmentSceneFile file(request.content / "scenes" / (request.scene + ".json"), request.content);
  sg::FragmentBaker baker(engine->world(), file, explodableOperations());
  std::vector<std::string> paths = request.objects.empty() ? baker.targets() : request.objects;
  if (paths.empty()) throw std::runtime_error("scene '" + request.scene + "' lists no Explodable");

  if (request.command != "view") {
    for (const std::string& path : paths) {
      if (request.command == "bake") {
        baker.bake(path);
        std::cout << "baked " << dynamic_cast<sg::Explodable&>(baker.componentAt(path)).fragments.size()
                  << " fragments of " << path << '\n';
      } else {
        baker.remove(path);
        std::cout << "deleted the fragments of " << path << '\n';
      }
    }
    file.save();
  }
  if (!request.view.empty()) drawView(*engine, baker, paths, request);
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  if (auto exitCode = sg::parseFragmentToolOptions(argc, argv, request)) return *exitCode;

  fs::path saveDir = fs::temp_directory_path() / ("fragment_tool-" + std::to_string(::getpid()));
  int status = 0;
  sg::LevelEditor::setRunning(true);
  try {
    run(request, saveDir);
  } catch (const std::exception& e) {
    std::cerr << "fragment_tool: " << e.what() << '\n';
    status = 1;
  }
  fs::remove_all(saveDir);
  return status;
}
