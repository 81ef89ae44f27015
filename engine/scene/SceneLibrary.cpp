/*
 * Reads the scene list once at construction, then turns a named scene file into world objects in
 * two phases: the file is parsed and checked first, and the world is cleared only when none of
 * that has thrown. The parsed templates of the last load are kept together with their JSON, so
 * that instantiate can check and build one of them later among the objects then in the world.
 */
#include "engine/scene/SceneLibrary.h"

#include <algorithm>

#include "engine/scene/BlueprintParser.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneError.h"

namespace sg {
namespace {

constexpr const char* kIndexFile = "scenes/index.json";

std::string sceneFile(const std::string& name) { return "scenes/" + name + ".json"; }

std::vector<std::string> readIndex(const ContentRoot& content) {
  ContentFiles files(content);
  const nlohmann::json& index = files.document(kIndexFile, nullptr);
  JsonPlace place = files.rootOf(kIndexFile);
  if (!requireObject(index, place).contains("scenes"))
    throw SceneError(place, "needs \"scenes\": a list of scene names");
  place = place.child("scenes");
  const nlohmann::json& list = requireList(index["scenes"], place);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string name = readText(list[i], place.child(i));
    // A scene's index is its position in this list, so a repeated name would give one scene two
    // indices. For a, b, a the error is placed at element 2.
    if (std::find(names.begin(), names.end(), name) != names.end()) {
      throw SceneError(place.child(i), "scene '" + name + "' is listed twice");
    }
    names.push_back(std::move(name));
  }
  return names;
}

// The addresses point into `nodes`, so they hold only while that vector lives and is not resized.
std::vector<const BlueprintNode*> addressesOf(const std::vector<BlueprintNode>& nodes) {
  std::vector<const BlueprintNode*> addresses;
  for (const BlueprintNode& node : nodes) addresses.push_back(&node);
  return addresses;
}

}  // namespace

SceneLibrary::SceneLibrary(const std::filesystem::path& contentDirectory, const ComponentRegistry& registry)
    : content_(contentDirectory), registry_(registry), names_(readIndex(content_)) {}

std::string SceneLibrary::fileOf(const std::string& name) const { return content_.displayName(sceneFile(name)); }

void SceneLibrary::load(World& world, const std::string& name) {
  // Held by pointer so that the JSON keeps its address when ownership moves into resources_ at the
  // end.
  auto files = std::make_unique<ContentFiles>(content_);
  content_.takeRequiredAssets();  // what an earlier, failed load found
  SceneBlueprint scene = BlueprintParser(*files, registry_).parseScene(sceneFile(name));
  std::vector<const BlueprintNode*> objects = addressesOf(scene.objects);
  SceneBuilder builder(world, registry_, content_);
  builder.check(objects, {});
  // Templates are checked with the scene's objects around them, since paths in a template may name
  // those.
  std::vector<SceneTree::Item> sceneObjects(objects.begin(), objects.end());
  for (const auto& [resourceName, node] : scene.resources) builder.check({&node}, sceneObjects);
  lastAssets_ = content_.takeRequiredAssets();
  // The old objects go here, so whatever can reject the file has to run above this line.
  world.clearForLoad();
  builder.build(objects, {});
  resources_ = {std::move(files), std::move(scene.resources)};
}

GameObject* SceneLibrary::instantiate(World& world, const std::string& templateName) {
  auto found = resources_.templates.find(templateName);
  if (found == resources_.templates.end()) return nullptr;
  // Taken before the build, so the list holds the surrounding objects and not the new instance.
  std::vector<GameObject*> around = world.roots();
  SceneBuilder builder(world, registry_, content_);
  builder.check({&found->second}, std::vector<SceneTree::Item>(around.begin(), around.end()));
  return builder.build({&found->second}, around).front();
}

}  // namespace sg
