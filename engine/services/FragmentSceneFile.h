#pragma once
// A scene file opened by the fragment tool to store baked fragments in it. The JSON tree is edited
// in place, so everything the tool does not touch keeps its order and values, and the file is
// written back as FragmentJsonText lays it out, so that a bake reads as a short diff.
//
// Objects are found by path as the loader finds them: names from the top level down, the first
// match at each level. Only objects the file itself lists can be changed; an object from an
// included file, or a template's child the file does not list, is an error naming the path.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sg {

class FragmentSceneFile {
 public:
  /// Reads `file` (content/scenes/<name>.json); template names resolve under `contentDir`.
  /// Throws std::runtime_error naming the file when it cannot be read or parsed.
  FragmentSceneFile(std::filesystem::path file, std::filesystem::path contentDir);

  /// Paths of every object the file lists itself, parents before children, in file order.
  std::vector<std::string> objectPaths() const;
  /// On the object at `path`: removes the children named `oldChildren`, appends `newChildren`, and
  /// merges `fields` into its first component entry of type `componentType` (adding one when it
  /// lists none, which a template's component then takes). Throws std::runtime_error for a path
  /// the file does not list.
  void replaceBaked(const std::string& path, const std::string& componentType, const nlohmann::ordered_json& fields,
                    const std::vector<std::string>& oldChildren,
                    const std::vector<nlohmann::ordered_json>& newChildren);
  /// Writes the file back.
  void save() const;

 private:
  std::string nameOf(const nlohmann::ordered_json& entry) const;
  /// The template file `entry` starts from, read once per run.
  const nlohmann::ordered_json& templateOf(const nlohmann::ordered_json& entry) const;
  /// Whether the template of `entry` (or a template it starts from) lists a component of that type.
  bool templateHas(const nlohmann::ordered_json& entry, const std::string& componentType) const;
  nlohmann::ordered_json& entryAt(const std::string& path);
  void collectPaths(const nlohmann::ordered_json& entries, const std::string& prefix,
                    std::vector<std::string>& paths) const;

  std::filesystem::path file_;
  std::filesystem::path contentDir_;
  nlohmann::ordered_json document_;
  mutable std::map<std::string, nlohmann::ordered_json> templates_;  // by file name under contentDir_
};

}  // namespace sg
