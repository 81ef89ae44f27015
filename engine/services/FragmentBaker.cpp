/*
 * Bakes or removes a component's fragments in the live world, then stores the outcome in the scene
 * file under the same path. The component type and the work on it come from operations_, so
 * nothing here depends on a particular class. bake and remove follow the same steps: find the
 * component, note the names of its present pieces, change the world, then let store replace the
 * old entries with what is there now.
 */
#include "engine/services/FragmentBaker.h"

#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/ObjectPath.h"
#include "engine/services/FragmentObjectJson.h"

namespace sg {

namespace {

// Paths name objects by name, the first match at each level, so pieces that share their source's
// name + " piece" are numbered: "Plank piece 1", "Plank piece 2", ... and so are the pieces baked
// inside each of them.
void numberApart(const std::vector<GameObject*>& siblings) {
  // Counted before any renaming, since the loop below changes the names it looks up. A name used
  // once is left without a number.
  std::map<std::string, int> uses;
  for (GameObject* o : siblings) ++uses[o->name()];
  std::map<std::string, int> next;
  for (GameObject* o : siblings) {
    std::vector<GameObject*> children;
    for (int i = 0; i < o->childCount(); ++i) children.push_back(&*o->child(i));
    // Each piece's children are counted by themselves, so numbering starts again at 1 inside every
    // piece.
    numberApart(children);
    if (uses[o->name()] > 1) o->setName(o->name() + " " + std::to_string(++next[o->name()]));
  }
}

}  // namespace

Component& FragmentBaker::componentAt(const std::string& path) const {
  GameObject* object = findObjectByPath(world_, path);
  if (!object) throw std::runtime_error("no object at '" + path + "'");
  // With several components of the type on one object, the first is used.
  for (const Ref<Component>& c : object->components())
    if (c->typeName() == operations_.componentType) return *c;
  throw std::runtime_error("'" + path + "' has no " + operations_.componentType);
}

std::vector<std::string> FragmentBaker::targets() const {
  // Pieces can carry the component themselves; their paths are gathered so that they and whatever
  // lies below them are not offered as targets.
  std::set<std::string> baked;
  for (GameObject* o : world_.objects())
    for (const Ref<Component>& c : o->components())
      if (c->typeName() == operations_.componentType)
        for (const Ref<GameObject>& f : operations_.fragmentsOf(*c))
          if (f) baked.insert(objectPath(*f));
  std::vector<std::string> found;
  for (const std::string& path : file_.objectPaths()) {
    bool inBaked = false;
    // The added slash keeps siblings apart: with "Plank 1" baked, "Plank 1/Chip" is inside it but
    // "Plank 10" is not.
    for (const std::string& b : baked) inBaked = inBaked || path == b || path.starts_with(b + "/");
    GameObject* object = findObjectByPath(world_, path);
    if (inBaked || !object) continue;
    for (const Ref<Component>& c : object->components())
      if (c->typeName() == operations_.componentType) {
        found.push_back(path);
        // Lists a path once even if the object has two such components.
        break;
      }
  }
  return found;
}

std::vector<std::string> FragmentBaker::fragmentNames(Component& component) const {
  std::vector<std::string> names;
  // Only direct children of the component's object count, the same rule by which store picks the
  // children to write.
  for (const Ref<GameObject>& f : operations_.fragmentsOf(component))
    if (f && f->parent() == component.object()) names.push_back(f->name());
  return names;
}

void FragmentBaker::bake(const std::string& path) {
  Component& component = componentAt(path);
  // Must be read before the bake, which may replace the pieces that carry these names.
  std::vector<std::string> oldNames = fragmentNames(component);
  operations_.bake(component);
  std::vector<GameObject*> pieces;
  for (const Ref<GameObject>& f : operations_.fragmentsOf(component))
    if (f) pieces.push_back(&*f);
  // Has to come before store, which writes the names into the file, where equal ones could not be
  // told apart by path.
  numberApart(pieces);
  store(path, component, oldNames);
}

void FragmentBaker::remove(const std::string& path) {
  Component& component = componentAt(path);
  std::vector<std::string> oldNames = fragmentNames(component);
  operations_.remove(component);
  store(path, component, oldNames);
}

void FragmentBaker::store(const std::string& path, Component& component, const std::vector<std::string>& oldNames) {
  FragmentObjectJson json(world_.registry());
  std::vector<nlohmann::ordered_json> children;
  for (const Ref<GameObject>& f : operations_.fragmentsOf(component))
    if (f && f->parent() == component.object()) children.push_back(json.object(*f));
  // The old names say which stored children to replace. After a removal that leaves no fragments,
  // `children` is empty and nothing new is put in their place.
  file_.replaceBaked(path, operations_.componentType, json.fields(component, operations_.storedFields), oldNames,
                     children);
}

}  // namespace sg
