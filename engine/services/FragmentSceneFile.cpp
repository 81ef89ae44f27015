/*
 * Holds one scene file as a JSON tree from the constructor's parse until save writes it back;
 * edits in between stay in memory. Entries are addressed by names joined with slashes, and since
 * an entry may leave its name or components to a template, lookups follow the template chain
 * through a cache filled on demand. Templates are only read, so a bake changes the scene's own
 * entry and nothing else.
 */
#include "engine/services/FragmentSceneFile.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/services/FragmentJsonText.h"

namespace sg {

namespace {

constexpr const char* DefaultName = "GameObject";  // the loader's name for an entry without one

nlohmann::ordered_json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  try {
    return nlohmann::ordered_json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    // The parser's message does not know which file it was reading, so the name is added here.
    throw std::runtime_error(file.string() + ": not valid JSON: " + e.what());
  }
}

// Adding the key may move the entry's other members in memory, so references to them taken earlier
// must not be used afterwards.
nlohmann::ordered_json& listIn(nlohmann::ordered_json& entry, const char* key) {
  if (!entry.contains(key)) entry[key] = nlohmann::ordered_json::array();
  return entry[key];
}

}  // namespace

FragmentSceneFile::FragmentSceneFile(std::filesystem::path file, std::filesystem::path contentDir)
    : file_(std::move(file)), contentDir_(std::move(contentDir)), document_(readJson(file_)) {}

// The entry's own name wins, then the nearest one along its template chain, then the default.
std::string FragmentSceneFile::nameOf(const nlohmann::ordered_json& entry) const {
  if (entry.contains("name")) return entry["name"].get<std::string>();
  if (entry.contains("template")) return nameOf(templateOf(entry));
  return DefaultName;
}

const nlohmann::ordered_json& FragmentSceneFile::templateOf(const nlohmann::ordered_json& entry) const {
  std::string name = entry["template"].get<std::string>();
  auto found = templates_.find(name);
  // A std::map keeps its elements in place as it grows, so a reference returned earlier stays good
  // while further templates are loaded.
  if (found == templates_.end()) found = templates_.emplace(name, readJson(contentDir_ / name)).first;
  return found->second;
}

bool FragmentSceneFile::templateHas(const nlohmann::ordered_json& entry, const std::string& componentType) const {
  if (!entry.contains("template")) return false;
  const nlohmann::ordered_json& base = templateOf(entry);
  for (const auto& c : base.value("components", nlohmann::ordered_json::array()))
    if (c.value("type", "") == componentType) return true;
  // The template may itself start from another one; the search ends at the first that names none.
  return templateHas(base, componentType);
}

std::vector<std::string> FragmentSceneFile::objectPaths() const {
  std::vector<std::string> paths;
  if (document_.contains("objects")) collectPaths(document_["objects"], "", paths);
  return paths;
}

void FragmentSceneFile::collectPaths(const nlohmann::ordered_json& entries, const std::string& prefix,
                                     std::vector<std::string>& paths) const {
  for (const auto& entry : entries) {
    std::string path = prefix + nameOf(entry);
    paths.push_back(path);
    if (entry.contains("children")) collectPaths(entry["children"], path + "/", paths);
  }
}

nlohmann::ordered_json& FragmentSceneFile::entryAt(const std::string& path) {
  nlohmann::ordered_json* level = document_.contains("objects") ? &document_["objects"] : nullptr;
  nlohmann::ordered_json* found = nullptr;
  std::size_t start = 0;
  // For "A/B" the first round takes "A" and sets start to 2; the second finds no slash, so the end
  // of the path stands in for it and "B" is returned. An entry without children makes `level` null
  // and ends the walk.
  while (level && start <= path.size()) {
    std::size_t slash = std::min(path.find('/', start), path.size());
    std::string name = path.substr(start, slash - start);
    auto match = std::find_if(level->begin(), level->end(), [&](const auto& entry) { return nameOf(entry) == name; });
    // There is no going back: if the first "A" lacks a child "B", a second "A" that has one is not
    // tried.
    if (match == level->end()) break;
    found = &*match;
    if (slash == path.size()) return *found;
    start = slash + 1;
    level = found->contains("children") ? &(*found)["children"] : nullptr;
  }
  throw std::runtime_error(file_.string() + ": does not list '" + path +
                           "' itself (it may come from an included file or a template)");
}

void FragmentSceneFile::replaceBaked(const std::string& path, const std::string& componentType,
                                     const nlohmann::ordered_json& fields, const std::vector<std::string>& oldChildren,
                                     const std::vector<nlohmann::ordered_json>& newChildren) {
  // Throws for an unlisted path before anything is changed.
  nlohmann::ordered_json& entry = entryAt(path);
  nlohmann::ordered_json& components = listIn(entry, "components");
  auto own = std::find_if(components.begin(), components.end(),
                          [&](const auto& c) { return c.value("type", "") == componentType; });
  if (own == components.end()) {
    components.push_back({{"type", componentType}});
    // Taken anew, because push_back may have moved the array's elements and left the old iterator
    // invalid.
    own = components.end() - 1;
  }
  // An empty list is a field's default: it leaves the file, so that deleting a bake restores it.
  for (const auto& [key, value] : fields.items()) {
    if (value.is_array() && value.empty()) {
      own->erase(key);
    } else {
      (*own)[key] = value;
    }
  }
  // An entry left with its type alone adds nothing where the template brings that component.
  if (own->size() == 1 && templateHas(entry, componentType)) components.erase(own);
  // Also undoes listIn above when the list was created only for this call. Without a template
  // behind it, an entry holding just its type stays, since erasing it would take the component off
  // the object.
  if (components.empty()) entry.erase("components");

  nlohmann::ordered_json& children = listIn(entry, "children");
  nlohmann::ordered_json kept = nlohmann::ordered_json::array();
  // Matching goes by name, so every child bearing an old name is dropped. The others keep their
  // order, and the new ones follow them.
  for (auto& child : children)
    if (std::find(oldChildren.begin(), oldChildren.end(), nameOf(child)) == oldChildren.end()) kept.push_back(child);
  for (const auto& child : newChildren) kept.push_back(child);
  children = std::move(kept);
  if (children.empty()) entry.erase("children");
}

void FragmentSceneFile::save() const {
  std::ofstream out(file_);
  // The formatter ends without a newline, so the file's last one is added here.
  out << FragmentJsonText::format(document_) << '\n';
  if (!out) throw std::runtime_error(file_.string() + ": cannot be written");
}

}  // namespace sg
