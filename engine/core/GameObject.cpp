// Objects, their transforms and components' links to the world.

#include <algorithm>
#include <numbers>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/World.h"

namespace sg {

namespace {
// Keeps each object's local transform, parent links and active state, and reports changes of
// activity, tag and enabled state to the world. World placement is derived from the parent's and
// cached. The local setters end in markPlacementChanged, which drops that cache through the
// subtree, stamps new versions and calls the watches; the world-space setters convert through the
// parent and then use the local ones. This counter is shared by all objects, so a fresh stamp is
// higher than every earlier one.
std::uint64_t nextPlacementVersion = 0;

Vec2 rotate(Vec2 v, float degrees) {
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  // An unturned frame (most of them) needs neither call: cos(0) is 1 and sin(±0) is ±0.
  float c = r == 0 ? 1.0f : std::cos(r), s = r == 0 ? r : std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}
Vec2 scaled(Vec2 v, Vec3 scale) { return {v.x * scale.x, v.y * scale.y}; }
// An axis with zero scale cannot be inverted and yields 0 instead of a division by zero.
Vec2 unscaled(Vec2 v, Vec3 scale) { return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0}; }
}  // namespace

Component::~Component() {
  // The lifeline can outlive the component, so its other holders learn from this flag that the
  // component is gone.
  if (life_) life_->alive = false;
}

Ref<GameObject> Component::object() const { return object_->self(); }

const std::string& Component::typeName() const {
  static const std::string unregistered;  // a component made outside the registry
  return typeName_ ? *typeName_ : unregistered;
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  refreshActiveAndEnabled();
  if (object_ && object_->world_) object_->world_->enabledChanged(*this);
}

std::size_t Component::findTypeSlot() const {
  static std::unordered_map<std::type_index, std::uint32_t> slots;
  // typeid sees the most derived type. A new type gets the number of types met before it, so slots
  // run 0, 1, 2 in order of first lookup.
  auto found = slots.try_emplace(std::type_index(typeid(*this)), static_cast<std::uint32_t>(slots.size())).first;
  // Stored one higher than the slot returned: the first type returns 0 and stores 1.
  typeSlot_ = found->second + 1;
  return found->second;
}

GameObject::~GameObject() { life_->alive = false; }

std::shared_ptr<Lifeline> GameObject::componentLifeline() {
  Lifelines& own = *lifelines_;
  // The returned pointer shares ownership of the whole Lifelines block, so one held component
  // lifeline keeps the block alive without an allocation of its own. Once the block is used up,
  // each further component gets a separate lifeline.
  if (own.given < int(std::size(own.components))) return {lifelines_, &own.components[own.given++]};
  return std::make_shared<Lifeline>();
}

void GameObject::refreshActiveInHierarchy() {
  // Reads the parent's cached flag, so a parent must be up to date before its children; the
  // recursion below keeps that order.
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  for (auto& c : components_) c->refreshActiveAndEnabled();
  for (GameObject* child : children_) child->refreshActiveInHierarchy();
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
  if (world_) world_->activationChanged(*this);
}

void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  std::string previous = std::exchange(tag_, std::move(tag));
  if (world_) world_->tagChanged(*this, previous);
}

void GameObject::setParent(const Ref<GameObject>& parent, bool keepWorldPlacement) {
  GameObject* newParent = parent.tryGet();
  // The walk starts at the new parent itself, so an object is also refused as its own parent.
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Taken before the relinking, because all three are derived from the current parent.
  Vec3 worldPosition = position();
  float worldRotation = rotation();
  Vec3 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  refreshActiveInHierarchy();
  if (keepWorldPlacement) {
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // World scale 2 under a parent of scale 4 becomes local 0.5. Under a zero parent scale the
    // local scale becomes 0, and the old world scale is lost on that axis.
    localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                   parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                   parentScale.z != 0 ? worldScale.z / parentScale.z : 0};
    setRotation(worldRotation);
    setPosition(worldPosition);
  }
  // Needed even when local values are kept, since a new parent changes the world placement; it
  // also reports the scale, which was written directly above.
  markPlacementChanged(true);
  if (world_) world_->activationChanged(*this);
}

Ref<GameObject> GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return {};
  return children_[index]->self();
}

void GameObject::setLocalPosition(Vec3 position) {
  localPosition_ = position;
  markPlacementChanged(false);
}

const GameObject::WorldPlacement& GameObject::placeInWorld() const {
  if (parent_) {
    const WorldPlacement& p = parent_->worldPlacement();
    // Scale, then turn, then shift: with a parent at (10, 0), turned 90 degrees and scaled by 2,
    // local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    Vec2 xy = p.position.xy() + rotate(scaled(localPosition_.xy(), p.scale), p.rotation);
    worldPlacement_ = {{xy.x, xy.y, p.position.z + localPosition_.z},
                       p.rotation + localRotation_,
                       {p.scale.x * localScale_.x, p.scale.y * localScale_.y, p.scale.z * localScale_.z}};
  } else {
    worldPlacement_ = {localPosition_, localRotation_, localScale_};
  }
  worldPlacementKnown_ = true;
  return worldPlacement_;
}

void GameObject::setPosition(Vec3 position) {
  if (!parent_) {
    setLocalPosition(position);
    return;
  }
  Vec2 xy = parent_->inverseTransformPoint(position.xy());
  // Depth is a plain offset from the parent, neither scaled nor turned.
  setLocalPosition({xy.x, xy.y, position.z - parent_->position().z});
}

void GameObject::setLocalRotation(float degrees) {
  localRotation_ = degrees;
  markPlacementChanged(false);
}

void GameObject::setRotation(float degrees) { setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }

void GameObject::setLocalScale(Vec3 scale) {
  localScale_ = scale;
  markPlacementChanged(true);
}

Vec2 GameObject::transformPoint(Vec2 local) const {
  return position().xy() + rotate(scaled(local, lossyScale()), rotation());
}

Vec2 GameObject::inverseTransformPoint(Vec2 world) const {
  // Undoes transformPoint in reverse order: shift, turn, scale.
  return unscaled(rotate(world - position().xy(), -rotation()), lossyScale());
}

void GameObject::markPlacementChanged(bool scaleMayChange) {
  auto mark = [scaleMayChange](GameObject& object) {
    object.placementVersion_ = ++nextPlacementVersion;
    object.worldPlacementKnown_ = false;
    // The next link is read after objectMoved returns, so a watch must still exist at that point.
    for (PlacementWatch* watch = object.placementWatches_; watch; watch = watch->nextWatch_)
      watch->objectMoved(scaleMayChange);
  };
  mark(*this);
  // Most children (a layer's tiles, a brick's picture) have none of their own: no call for each.
  for (GameObject* c : children_) c->children_.empty() ? mark(*c) : c->markPlacementChanged(scaleMayChange);
}

// The watch carries the list's only link, so it can be on one object's list at a time and must not
// be added twice.
void GameObject::watchPlacement(PlacementWatch& watch) { watch.nextWatch_ = std::exchange(placementWatches_, &watch); }

void GameObject::unwatchPlacement(PlacementWatch& watch) {
  // Follows the pointer that leads to each watch, so the head needs no special case; a watch not
  // on the list changes nothing.
  PlacementWatch** link = &placementWatches_;
  while (*link && *link != &watch) link = &(*link)->nextWatch_;
  if (*link) *link = watch.nextWatch_;
}

void GameObject::setWorldPlacementFromPhysics(Vec2 position, float degrees) {
  // Physics moved the body: update the transform without marking it as moved by code.
  if (parent_) {
    // The setters below stamp a new version; putting the old one back keeps the move from looking
    // like one made by code.
    std::uint64_t version = placementVersion_;
    setRotation(degrees);
    setPosition({position.x, position.y, this->position().z});
    placementVersion_ = version;
  } else {
    // At the top level the world placement is the local one: what setRotation and setPosition store.
    localRotation_ = degrees;
    localPosition_ = {position.x, position.y, localPosition_.z};
    // No setter runs on this path, so the cache must be dropped here.
    worldPlacementKnown_ = false;
  }
  // Children moved with their parent; their own bodies must follow.
  for (GameObject* c : children_) c->markPlacementChanged(false);
}

Ref<Component> GameObject::addComponent(std::string_view typeName) {
  const ComponentTypeInfo* info = world_ ? world_->registry().find(typeName) : nullptr;
  if (!info) return {};
  return world_->addComponent(*this, *info)->self();
}

Ref<Component> GameObject::addComponent(std::type_index type) {
  Component* added = addRegistered(type);
  return added ? added->self() : Ref<Component>();
}

Component* GameObject::addRegistered(std::type_index type) {
  const ComponentTypeInfo* info = world_ ? world_->registry().find(type) : nullptr;
  return info ? world_->addComponent(*this, *info) : nullptr;
}

std::vector<Ref<Component>> GameObject::components() const {
  std::vector<Ref<Component>> all;
  all.reserve(components_.size());
  for (auto& c : components_) all.push_back(c->self());
  return all;
}

}  // namespace sg
