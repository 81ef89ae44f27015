/*
 * Checks blueprint nodes and then turns them into world objects. check reads every plan into a
 * throwaway component and tests collider reach, against a tree that mixes existing items with the
 * unbuilt nodes. build works in two steps: create makes all objects and components and records
 * which plan belongs to which component, then the fields are read against a tree of real objects.
 * Reach is tested only in check, so it has to run first.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/physics/ColliderReach.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/scene/JsonFieldReader.h"
#include "engine/scene/SceneError.h"

namespace sg {
namespace {

// The place of the entry that set `field` last (an override after its template).
JsonPlace placeOfField(const ComponentPlan& plan, const std::string& field) {
  // Later entries win, matching the order in which the reader applies them. If no entry holds the
  // field, as when a default value is at fault, the last entry's place is used. The plan must have
  // at least one entry.
  JsonPlace place = plan.entries.back().place;
  for (const auto& entry : plan.entries)
    if (entry.fields->contains(field)) place = entry.place;
  return place.child(field);
}

void checkReach(const Component& component, const ComponentPlan& plan) {
  const auto* collider = dynamic_cast<const Collider2D*>(&component);
  if (!collider) return;
  if (auto fault = colliderReachFault(*collider)) {
    JsonPlace place = placeOfField(plan, fault->field);
    // Each index goes one level deeper into the field's value: indices 2 and 0 add "/2/0" to the
    // place.
    for (std::size_t index : fault->indices) place = place.child(index);
    throw SceneError(place, outOfReach(fault->value));
  }
}

void checkNode(const BlueprintNode& node, JsonFieldReader& reader) {
  for (const ComponentPlan& plan : node.components) {
    std::unique_ptr<Component> scratch = plan.type->create();
    reader.read(*scratch, plan);
    // Reach is tested after all entries are read, since a later entry may change what an earlier
    // one set.
    checkReach(*scratch, plan);
  }
  for (const BlueprintNode& child : node.children) checkNode(child, reader);
}

// Existing roots come first and keep their order, followed by the added ones. Both kinds of
// pointer convert to tree items, so check can pass nodes and build can pass objects.
template <class Around, class Added>
std::vector<SceneTree::Item> treeRoots(const std::vector<Around>& around, const std::vector<Added>& added) {
  std::vector<SceneTree::Item> roots(around.begin(), around.end());
  roots.insert(roots.end(), added.begin(), added.end());
  return roots;
}

// Moments stay held while a build sets fields, and are released however it ends.
class HeldMoments {
 public:
  explicit HeldMoments(World& world) : world_(world) { world_.holdMoments(); }
  ~HeldMoments() { world_.releaseMoments(); }
  // A copy would release the moments a second time when destroyed.
  HeldMoments(const HeldMoments&) = delete;
  HeldMoments& operator=(const HeldMoments&) = delete;

 private:
  World& world_;
};

}  // namespace

void SceneBuilder::check(const std::vector<const BlueprintNode*>& nodes,
                         const std::vector<SceneTree::Item>& around) const {
  SceneTree tree(registry_, treeRoots(around, nodes));
  JsonFieldReader reader(registry_, content_, tree);
  for (const BlueprintNode* node : nodes) checkNode(*node, reader);
}

std::vector<GameObject*> SceneBuilder::build(const std::vector<const BlueprintNode*>& nodes,
                                             const std::vector<GameObject*>& around) {
  // Declared first, so it is destroyed last, after the reader and tree, and also when a read
  // throws.
  HeldMoments held(world_);
  Made made;
  std::vector<GameObject*> created;
  for (const BlueprintNode* node : nodes) created.push_back(&create(*node, nullptr, made));
  // Fields are read only once every node has been created, so a ref may point to an object that
  // comes later in nodes.
  SceneTree tree(registry_, treeRoots(around, created));
  JsonFieldReader reader(registry_, content_, tree);
  for (auto& [component, plan] : made) reader.read(*component, *plan);
  return created;
}

// Components are added with their default values and only noted in made, an object's own before
// its children's. made keeps pointers to the plans inside the nodes, so the nodes must stay in
// place until build has read them.
GameObject& SceneBuilder::create(const BlueprintNode& node, GameObject* parent, Made& made) {
  GameObject& object = world_.create(node.name);
  if (parent) object.setParent(parent->self(), false);
  object.setTag(node.tag);
  object.setLayer(node.layer);
  object.setLocalPosition(node.position);
  object.setLocalRotation(node.rotation);
  object.setLocalScale(node.scale);
  if (!node.active) object.setActive(false);
  for (const ComponentPlan& plan : node.components) made.emplace_back(world_.addComponent(object, *plan.type), &plan);
  for (const BlueprintNode& child : node.children) create(child, &object, made);
  return object;
}

}  // namespace sg
