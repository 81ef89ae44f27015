// A template entry ({"template": "templates/slingshot.json", ...}) starts from the template's one
// object; its own properties replace the template's, each of its components merges its fields into
// the template's first component of that type (or is added when there is none), and its children
// follow the template's. An override entry ({"override": "Main Camera", ...}) changes an object
// that an include (or an earlier entry) already brought, in the same way, so that a level can set
// its own camera limits or backdrop factors on the objects its shared parts provide. Includes and templates name files
// from the content root, and a file that names itself, directly or through others, is an error rather than an endless
// load.
//
// Objects nest at most kDeepestNesting levels (a template counts as one more): reading, building and
// removing a tree all recurse, and a file of thousands of nested children would overflow the stack.

#include "engine/scene/BlueprintParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/physics/PhysicsLimits.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/SceneError.h"

namespace sg {
namespace {

// These keys do double duty: they are the ones a scene part may hold, and finding one of them is
// how isPart tells a part from a single object.
constexpr std::array<std::string_view, 3> kPartKeys{"include", "objects", "resources"};
constexpr std::array<std::string_view, 10> kObjectKeys{"name",     "tag",   "layer",      "active",   "position",
                                                       "rotation", "scale", "components", "children", "template"};
// The same as kObjectKeys with "override" in place of "template", so an override entry cannot also
// start from a template.
constexpr std::array<std::string_view, 10> kOverrideKeys{"override", "name",     "tag",   "layer",      "active",
                                                         "position", "rotation", "scale", "components", "children"};

constexpr std::size_t kDeepestNesting = 64;

// Positions and scales feed physics, which accepts only values within kLargestCoordinate.
Vec3 withinReach(Vec3 value, const JsonPlace& place) {
  // A value of exactly kLargestCoordinate passes. The error is placed at the coordinate itself,
  // index 0, 1 or 2, not at the whole vector.
  const float parts[] = {value.x, value.y, value.z};
  for (std::size_t i = 0; i < 3; ++i) {
    if (std::abs(parts[i]) > kLargestCoordinate) throw SceneError(place.child(i), outOfReach(parts[i]));
  }
  return value;
}

// Counts one object being read for as long as it is read.
class NestingLevel {
 public:
  NestingLevel(std::size_t& depth, const JsonPlace& place) : depth_(depth) {
    // The 64th level is accepted and the 65th throws.
    if (++depth_ > kDeepestNesting)
      throw SceneError(place, "objects nest more than " + std::to_string(kDeepestNesting) + " levels deep");
  }
  // Gives the level back when the object is finished, so siblings share one level: a list of 100
  // children is one level deep, not 100.
  ~NestingLevel() { --depth_; }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;

 private:
  std::size_t& depth_;
};

// Joins the keys for an error message, as in "include, objects, resources".
template <std::size_t N>
std::string keyList(const std::array<std::string_view, N>& keys) {
  std::string list;
  for (std::string_view key : keys) list += (list.empty() ? "" : ", ") + std::string(key);
  return list;
}

// Rejects misspelled keys. The readers ask for keys by name and pass over absent ones, so without
// this check a typo such as "postion" would silently leave the default in place.
template <std::size_t N>
void requireKnownKeys(const nlohmann::json& object, const JsonPlace& place,
                      const std::array<std::string_view, N>& keys) {
  for (const auto& [key, value] : object.items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      throw SceneError(place.child(key), "unknown key (expected " + keyList(keys) + ")");
    }
  }
}

/// The node at `path` ("Backdrop/Near"): at each level the first with that name; nullptr when none.
BlueprintNode* findNode(std::vector<BlueprintNode>& level, std::string_view path) {
  // Follows the path one name at a time. For "Backdrop/Near" the first pass matches "Backdrop" (8
  // of 13 characters), drops 9 with the slash, and looks for "Near" among that node's children. It
  // does not go back: if the first "Backdrop" has no "Near", a second "Backdrop" is not tried. The
  // result points into a vector of nodes, so it must be used before that vector grows.
  BlueprintNode* found = nullptr;
  for (std::vector<BlueprintNode>* nodes = &level; nodes; nodes = found ? &found->children : nullptr) {
    std::string_view name = path.substr(0, path.find('/'));
    auto match = std::find_if(nodes->begin(), nodes->end(), [&](const BlueprintNode& n) { return n.name == name; });
    if (match == nodes->end()) return nullptr;
    found = &*match;
    if (name.size() == path.size()) return found;
    path.remove_prefix(name.size() + 1);
  }
  return nullptr;
}

// One of the part keys is enough. A document with none of them counts as a single object.
bool isPart(const nlohmann::json& document) {
  return document.is_object() &&
         std::any_of(kPartKeys.begin(), kPartKeys.end(), [&](std::string_view key) { return document.contains(key); });
}

}  // namespace

// The starting file is read as a part whatever it holds, so a file with a single object's keys
// fails here with an unknown key, while an include accepts it.
SceneBlueprint BlueprintParser::parseScene(const std::string& relative) {
  SceneBlueprint scene;
  const nlohmann::json& document = enter(relative, nullptr);
  readPart(scene, document, files_.rootOf(relative));
  leave();
  return scene;
}

// An included file may be a part or a single object; the single object becomes a part with one
// top-level object and no resources.
SceneBlueprint BlueprintParser::parsePart(const std::string& relative, const JsonPlace* from) {
  SceneBlueprint part;
  const nlohmann::json& document = enter(relative, from);
  if (isPart(document)) {
    readPart(part, document, files_.rootOf(relative));
  } else {
    part.objects.push_back(readObject(document, files_.rootOf(relative)));
  }
  leave();
  return part;
}

void BlueprintParser::readPart(SceneBlueprint& part, const nlohmann::json& document, const JsonPlace& place) {
  requireObject(document, place);
  requireKnownKeys(document, place, kPartKeys);
  // Includes come first so that the override entries below can find the objects they bring.
  // Resources come last so that the file's own entry replaces an included one of the same name.
  if (document.contains("include")) readIncludes(part, document["include"], place.child("include"));
  if (document.contains("objects")) {
    JsonPlace objects = place.child("objects");
    const nlohmann::json& list = requireList(document["objects"], objects);
    for (std::size_t i = 0; i < list.size(); ++i) {
      // Entries apply in file order, so an override reaches what the includes and the entries
      // before it brought, not an object listed further down.
      if (list[i].is_object() && list[i].contains("override")) {
        applyOverride(part, list[i], objects.child(i));
      } else {
        part.objects.push_back(readObject(list[i], objects.child(i)));
      }
    }
  }
  if (document.contains("resources")) readResources(part, document["resources"], place.child("resources"));
}

void BlueprintParser::readIncludes(SceneBlueprint& part, const nlohmann::json& includes, const JsonPlace& place) {
  requireList(includes, place);
  for (std::size_t i = 0; i < includes.size(); ++i) {
    JsonPlace at = place.child(i);
    // The included file fills a part of its own before it is joined to this one, so its overrides
    // can change its own objects but not those of the file that includes it.
    SceneBlueprint included = parsePart(readText(includes[i], at), &at);
    std::move(included.objects.begin(), included.objects.end(), std::back_inserter(part.objects));
    // When two includes bring a resource of the same name, the later one wins.
    for (auto& [name, node] : included.resources) part.resources.insert_or_assign(name, std::move(node));
  }
}

void BlueprintParser::readResources(SceneBlueprint& part, const nlohmann::json& resources, const JsonPlace& place) {
  requireObject(resources, place);
  for (const auto& [name, file] : resources.items()) {
    part.resources.insert_or_assign(name, readTemplate(file, place.child(name)));
  }
}

BlueprintNode BlueprintParser::readTemplate(const nlohmann::json& name, const JsonPlace& place) {
  std::string relative = readText(name, place);
  // The file stays entered until its object is fully read, so a template nested inside it that
  // names it again is caught as a cycle.
  const nlohmann::json& document = enter(relative, &place);
  if (isPart(document)) {
    throw SceneError(place, files_.rootOf(relative).file + " is a scene part; a template here must be one object");
  }
  BlueprintNode node = readObject(document, files_.rootOf(relative));
  leave();
  return node;
}

BlueprintNode BlueprintParser::readObject(const nlohmann::json& entry, const JsonPlace& place) {
  NestingLevel level(depth_, place);
  requireObject(entry, place);
  requireKnownKeys(entry, place, kObjectKeys);
  bool fromTemplate = entry.contains("template");
  BlueprintNode node = fromTemplate ? readTemplate(entry["template"], place.child("template")) : BlueprintNode{};
  // Read after the template, so that the entry's own values replace the template's.
  readProperties(node, entry, place);
  if (entry.contains("components")) {
    // Merging is on only when there is a template. In a plain object, two components of the same
    // type in the list stay two components.
    readComponents(node, entry["components"], place.child("components"), fromTemplate);
  }
  if (entry.contains("children")) readChildren(node, entry["children"], place.child("children"));
  return node;
}

void BlueprintParser::applyOverride(SceneBlueprint& part, const nlohmann::json& entry, const JsonPlace& place) {
  requireKnownKeys(entry, place, kOverrideKeys);
  std::string path = readText(entry["override"], place.child("override"));
  BlueprintNode* node = findNode(part.objects, path);
  if (!node) {
    throw SceneError(place.child("override"),
                     "no object at '" + path + "' to override (an include or an earlier entry must bring it)");
  }
  // A new name takes effect at once, so later override entries must use it in their paths.
  readProperties(*node, entry, place);
  if (entry.contains("components")) readComponents(*node, entry["components"], place.child("components"), true);
  if (entry.contains("children")) readChildren(*node, entry["children"], place.child("children"));
}

// Touches just the properties the entry holds; the rest keep what the template, the overridden
// object or the BlueprintNode defaults gave them.
void BlueprintParser::readProperties(BlueprintNode& node, const nlohmann::json& entry, const JsonPlace& place) {
  if (entry.contains("name")) node.name = readText(entry["name"], place.child("name"));
  if (entry.contains("tag")) node.tag = readText(entry["tag"], place.child("tag"));
  if (entry.contains("layer")) node.layer = readText(entry["layer"], place.child("layer"));
  if (entry.contains("active")) node.active = readBool(entry["active"], place.child("active"));
  if (entry.contains("position")) {
    JsonPlace at = place.child("position");
    node.position = withinReach(readVec3(entry["position"], at, node.position.z), at);
  }
  if (entry.contains("rotation")) node.rotation = readFloat(entry["rotation"], place.child("rotation"));
  if (entry.contains("scale")) {
    JsonPlace at = place.child("scale");
    node.scale = withinReach(readVec3(entry["scale"], at, node.scale.z), at);
  }
}

void BlueprintParser::readComponents(BlueprintNode& node, const nlohmann::json& list, const JsonPlace& place,
                                     bool mergeByType) {
  requireList(list, place);
  // Counted once, before the loop adds to the list, so that new components do not absorb later
  // entries. If the template has one component of a type and the list two, both merge into that
  // one; if the template has none, the list adds two. With 0 the search range is empty and each
  // entry is added.
  const std::size_t mergeable = mergeByType ? node.components.size() : 0;  // the template's own components
  for (std::size_t i = 0; i < list.size(); ++i) {
    JsonPlace at = place.child(i);
    const nlohmann::json& entry = requireObject(list[i], at);
    if (!entry.contains("type")) throw SceneError(at, "a component needs a \"type\"");
    std::string typeName = readText(entry["type"], at.child("type"));
    const ComponentTypeInfo* type = registry_.find(typeName);
    if (!type) throw SceneError(at.child("type"), "unknown component type '" + typeName + "'");
    // Worked out anew for each entry, because push_back may move the vector's storage and leave an
    // earlier iterator dangling.
    auto end = node.components.begin() + static_cast<std::ptrdiff_t>(mergeable);
    auto same =
        std::find_if(node.components.begin(), end, [type](const ComponentPlan& plan) { return plan.type == type; });
    if (same != end) {
      // Appended behind the existing entries, which apply first, so the fields set here win.
      same->entries.push_back({&entry, at});
    } else {
      node.components.push_back({type, {{&entry, at}}});
    }
  }
}

void BlueprintParser::readChildren(BlueprintNode& node, const nlohmann::json& list, const JsonPlace& place) {
  requireList(list, place);
  // Children go through readObject, which does not know the "override" key, so an override entry
  // works at the top level of a part but not among children.
  for (std::size_t i = 0; i < list.size(); ++i) node.children.push_back(readObject(list[i], place.child(i)));
}

const nlohmann::json& BlueprintParser::enter(const std::string& relative, const JsonPlace* from) {
  // Checks the files still being read, not those already finished, so one template may be used
  // many times. If a.json includes b.json and b.json includes a.json, the message ends in "a.json
  // -> b.json -> a.json".
  if (std::find(open_.begin(), open_.end(), relative) != open_.end()) {
    std::string chain;
    for (const std::string& file : open_) chain += file + " -> ";
    throw SceneError(*from, "files name each other in a cycle: " + chain + relative);
  }
  const nlohmann::json& document = files_.document(relative, from);
  // Pushed after the document has loaded, so a file that fails to load is not left on the list.
  open_.push_back(relative);
  return document;
}

}  // namespace sg
