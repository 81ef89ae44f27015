#pragma once
// The work of the fragment tool on one loaded scene and its file: bake an object's fragments (or
// delete them) through the game component that makes them, give the baked pieces names that the
// file's paths can tell apart, and store them in the file as that object's children, with the
// component's list of them. The component is reached through BakeOperations, so this room needs
// no game header.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/FragmentSceneFile.h"

namespace sg {

/// How to reach the component that makes an object's fragments.
struct BakeOperations {
  std::string componentType;                                            ///< its registered name
  std::function<std::vector<Ref<GameObject>>(Component&)> fragmentsOf;  ///< its current fragments
  std::function<void(Component&)> bake;                                 ///< makes new ones, stored under its object
  std::function<void(Component&)> remove;                               ///< deletes them
  std::vector<std::string> storedFields;                                ///< its fields that the file keeps for them
};

class FragmentBaker {
 public:
  /// All must outlive the baker; `world` holds the scene loaded from `file`.
  FragmentBaker(World& world, FragmentSceneFile& file, BakeOperations operations)
      : world_(world), file_(file), operations_(std::move(operations)) {}

  /// Paths of the objects the file lists that carry the component, leaving out baked fragments.
  std::vector<std::string> targets() const;
  /// Replaces the fragments of the object at `path` by new ones, in the world and the file.
  /// Throws std::runtime_error when there is no such object or it has no such component.
  void bake(const std::string& path);
  /// Deletes the fragments of the object at `path`, in the world and the file.
  void remove(const std::string& path);
  /// The component on the object at `path` (throws like bake).
  Component& componentAt(const std::string& path) const;

 private:
  void store(const std::string& path, Component& component, const std::vector<std::string>& oldNames);
  std::vector<std::string> fragmentNames(Component& component) const;

  World& world_;
  FragmentSceneFile& file_;
  BakeOperations operations_;
};

}  // namespace sg
