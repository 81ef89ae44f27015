// Objects in creation order and the delivery of their moments.

#include "engine/core/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/core/Log.h"

namespace sg {

// Runs the life of scene objects: creation, the moments their components receive, lookups by name
// and tag, and removal in stages. A component goes through refreshEnabled, which sends awake once
// and onEnable or onDisable on each change, and queues it for runStartUps; the per-frame walks
// then pass over it until it has started. Removal sends the closing moments and marks handles
// dead, but the memory stays in removed_ until freeRemoved, because raw pointers in the lists and
// in running walks may still refer to it. The changes_ counter tells cached component lookups when
// they are stale.
std::string_view momentName(Moment moment) {
  switch (moment) {
    case Moment::Awake:
      return "awake";
    case Moment::OnEnable:
      return "onEnable";
    case Moment::Start:
      return "start";
    case Moment::FixedUpdate:
      return "fixedUpdate";
    case Moment::CollisionEnter:
      return "onCollisionEnter";
    case Moment::TriggerEnter:
      return "onTriggerEnter";
    case Moment::Update:
      return "update";
    case Moment::OnGUI:
      return "onGUI";
    case Moment::OnDisable:
      return "onDisable";
    case Moment::OnDestroy:
      return "onDestroy";
    case Moment::Routine:
      return "routine";
    case Moment::DelayedCall:
      return "delayed call";
    case Moment::TweenComplete:
      return "tween completion";
    case Moment::ButtonOperation:
      return "button operation";
  }
  // Reached only by a value outside the enumerators; without a default case, a compiler can warn
  // when a new moment has no name here.
  return "moment";
}

World::World(const ComponentRegistry& registry) : registry_(registry) {}

std::size_t World::nextTypeSlot() {
  static std::atomic<std::size_t> slots{0};
  return slots++;
}

World::~World() {
  // Components see no moments while the world is torn down; their handles go empty.
  for (auto& o : owned_) o->world_ = nullptr;
}

GameObject& World::create(std::string name) {
  // The object sits behind its own pointer, so the returned reference stays valid when owned_
  // grows.
  owned_.push_back(std::unique_ptr<GameObject>(new GameObject()));
  GameObject& object = *owned_.back();
  object.name_ = std::move(name);
  object.world_ = this;
  object.components_.reserve(4);  // most objects carry a few components: no regrowth while they are added
  // Must be set before indexTag, which sorts by it.
  object.creationOrder_ = nextObject_++;
  objects_.push_back(&object);
  indexTag(object);
  return object;
}

Component* World::addComponent(GameObject& object, const ComponentTypeInfo& type) {
  std::unique_ptr<Component> component = type.create();
  Component* c = component.get();
  c->object_ = &object;
  c->life_ = object.componentLifeline();
  c->refreshActiveAndEnabled();
  // The type's slot is looked up for its first component only; every later one is given it.
  if (type.typeSlot == 0) type.typeSlot = static_cast<std::uint32_t>(c->dynamicTypeSlot()) + 1;
  c->typeSlot_ = type.typeSlot;
  c->typeName_ = &type.name;
  c->creationOrder_ = nextCreation_++;
  object.components_.push_back(std::move(component));
  components_.push_back(c);
  ++changes_;
  if (type.repeatingMoments & kFixedUpdateBit) fixedUpdaters_.push_back(c);
  if (type.repeatingMoments & kUpdateBit) updaters_.push_back(c);
  if (type.repeatingMoments & kOnGUIBit) guiDrawers_.push_back(c);
  if (holding_) {
    heldComponents_.push_back(c);
  } else {
    refreshEnabled(*c);
  }
  return c;
}

void World::holdMoments() { holding_ = true; }

void World::releaseMoments() {
  // Lowered before the walk, since refreshEnabled does nothing while moments are held. Components
  // that an awake adds from here on get their own moments at once.
  holding_ = false;
  subtreeScratch_.reserve(components_.size());  // room for any activation change in this scene
  std::vector<Component*> held;
  // The walk runs over a local list, so a moment that starts holding again and adds components
  // cannot disturb it.
  held.swap(heldComponents_);
  for (Component* c : held)
    if (c->life_->alive) refreshEnabled(*c);
}

void World::refreshEnabled(Component& c) {
  // Objects under removal are turned away here, which leaves their closing moments to removeTree
  // alone.
  if (holding_ || !c.life_->alive || c.object_->removed_) return;
  bool objectActive = c.object_->activeInHierarchy();
  if (objectActive && !c.awoken_) {
    // Set before the call, so an awake that leads back here does not run a second time; an awake
    // that throws is not repeated either.
    c.awoken_ = true;
    callMoment(c, Moment::Awake, [&c] { c.awake(); });
  }
  // enabled_ and alive are read after awake, which may have disabled the component or destroyed
  // its object; in that case onEnable is not sent.
  bool shouldBeEnabled = objectActive && c.enabled_ && c.life_->alive;
  if (shouldBeEnabled != c.enabledSeen_) ++changes_;
  if (shouldBeEnabled && !c.enabledSeen_) {
    c.enabledSeen_ = true;
    awaitStart(c);
    callMoment(c, Moment::OnEnable, [&c] { c.onEnable(); });
  } else if (!shouldBeEnabled && c.enabledSeen_) {
    c.enabledSeen_ = false;
    callMoment(c, Moment::OnDisable, [&c] { c.onDisable(); });
  }
}

void World::activationChanged(GameObject& object) {
  ++answerChanges_;
  // Copy: a moment may add components to the subtree. The list keeps its room between changes;
  // a change made from inside one of these moments takes a list of its own.
  std::vector<Component*> nested;
  std::vector<Component*>& subtree = refreshing_ ? nested : subtreeScratch_;
  subtree.clear();
  collectComponents(object, subtree);
  bool outer = !refreshing_;
  refreshing_ = true;
  for (Component* c : subtree) refreshEnabled(*c);
  if (outer) refreshing_ = false;
}

void World::collectComponents(GameObject& object, std::vector<Component*>& into) {
  for (auto& c : object.components_) into.push_back(c.get());
  for (GameObject* child : object.children_) collectComponents(*child, into);
}

void World::enabledChanged(Component& component) { refreshEnabled(component); }

void World::destroyAtEndOfFrame(GameObject& object) {
  if (!object.removed_) pendingRemoval_.push_back(&object);
}

void World::destroyNow(GameObject& object) {
  if (!object.removed_) removeTree(object);
}

bool World::flushRemovals() {
  bool any = false;
  // A removal's onDestroy may ask for more removals; they happen in this same pass.
  while (!pendingRemoval_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingRemoval_);
    // An object queued twice, or queued along with its parent, is removed once: removing the
    // parent flags the child, and the child's own entry is then skipped.
    for (GameObject* o : batch)
      if (!o->removed_) {
        removeTree(*o);
        any = true;
      }
  }
  return any;
}

void World::removeTree(GameObject& object) {
  ++removals_;
  std::vector<GameObject*> tree;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    tree.push_back(&o);
    for (GameObject* child : o.children_) collect(*child);
  };
  collect(object);
  for (GameObject* o : tree) {
    o->removed_ = true;
    for (auto& c : o->components_) c->refreshActiveAndEnabled();
  }
  ++changes_;
  for (GameObject* o : tree)
    for (auto& c : o->components_)
      if (c->enabledSeen_) {
        c->enabledSeen_ = false;
        callMoment(*c, Moment::OnDisable, [&c] { c->onDisable(); });
      }
  for (GameObject* o : tree)
    for (auto& c : o->components_)
      if (c->awoken_) callMoment(*c, Moment::OnDestroy, [&c] { c->onDestroy(); });
  for (GameObject* o : tree) {
    o->life_->alive = false;
    for (auto& c : o->components_) c->life_->alive = false;
  }
  if (object.parent_) std::erase(object.parent_->children_, &object);
  object.parent_ = nullptr;
  object.markPlacementChanged(true);  // its world placement is now its local one
  object.refreshActiveInHierarchy();
  for (GameObject* o : tree) unindexTag(*o, o->tag_);
  for (GameObject* o : tree) {
    auto owned = std::find_if(owned_.begin(), owned_.end(), [o](auto& p) { return p.get() == o; });
    if (owned != owned_.end()) {
      removed_.push_back(std::move(*owned));
      owned_.erase(owned);
    }
  }
  needsCompaction_ = true;
}

void World::compact() {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  std::erase_if(objects_, [](GameObject* o) { return o->removed_; });
  auto gone = [](Component* c) { return !c->life_->alive; };
  std::erase_if(components_, gone);
  std::erase_if(fixedUpdaters_, gone);
  std::erase_if(updaters_, gone);
  std::erase_if(guiDrawers_, gone);
  std::erase_if(awaitingStart_, gone);
  std::erase_if(heldComponents_, [](Component* c) { return !c->life_->alive; });
}

void World::freeRemoved() {
  // Compaction comes first because it reads flags inside the very objects that the next line
  // frees.
  compact();
  removed_.clear();
}

void World::clearForLoad() {
  for (GameObject* root : roots())
    if (!root->keptAcrossLoads_) removeTree(*root);
  // The queue may point at objects that are about to be freed, so it is emptied before
  // freeRemoved.
  pendingRemoval_.clear();
  freeRemoved();
}

void World::keepAcrossLoads(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  // The mark goes on the topmost ancestor because clearForLoad looks only at roots; keeping a
  // child therefore keeps its whole tree.
  root->keptAcrossLoads_ = true;
}

Ref<GameObject> World::findActive(std::string_view name) const {
  for (GameObject* o : objects_)
    if (!o->removed_ && o->name_ == name && o->activeInHierarchy()) return o->self();
  return {};
}

std::vector<Ref<GameObject>> World::findWithTag(std::string_view tag) const {
  std::vector<Ref<GameObject>> found;
  findWithTag(tag, found);
  return found;
}

// Written over in place: the handles of a list asked for every frame mostly stay as they were.
void World::findWithTag(std::string_view tag, std::vector<Ref<GameObject>>& found) const {
  AskedTag* asked = askedFor(tag);
  if (!asked) {
    found.clear();
    return;
  }
  if (asked->answeredAt == answerChanges_ && holdsAnswer(found, *asked)) return;
  std::size_t count = 0;
  for (GameObject* o : *asked->tagged) {
    if (!o->activeInHierarchy()) continue;
    if (count == found.size()) {
      found.push_back(o->self());
    } else if (found[count].tryGet() != o) {
      found[count] = o->self();
    }
    ++count;
  }
  found.resize(count);
  asked->answeredAt = answerChanges_;
  asked->answer.clear();
  for (const Ref<GameObject>& o : found) asked->answer.push_back(o.identity());
}

bool World::holdsAnswer(const std::vector<Ref<GameObject>>& found, const AskedTag& asked) {
  if (found.size() != asked.answer.size()) return false;
  for (std::size_t i = 0; i < found.size(); ++i)
    if (found[i].identity() != asked.answer[i]) return false;
  return true;
}

World::AskedTag* World::askedFor(std::string_view tag) const {
  for (AskedTag& asked : askedTags_)
    if (asked.tagged && asked.tag == tag) return &asked;
  auto found = byTag_.find(tag);
  if (found == byTag_.end()) return nullptr;
  AskedTag& slot = askedTags_[nextAsked_++ % askedTags_.size()];
  slot.tag = found->first;
  slot.tagged = &found->second;
  slot.answeredAt = 0;  // no answer kept for this tag yet
  return &slot;
}

void World::tagChanged(GameObject& object, const std::string& previousTag) {
  if (object.removed_) return;
  unindexTag(object, previousTag);
  indexTag(object);
}

void World::indexTag(GameObject& object) {
  ++answerChanges_;
  // Objects come in runs of one tag (a break's pieces, a level's bricks): the last tag's list is
  // kept at hand, which the map's nodes allow, since they never move.
  if (!lastTagged_ || lastTag_ != object.tag_) {
    lastTag_ = object.tag_;
    lastTagged_ = &byTag_[object.tag_];
  }
  auto& tagged = *lastTagged_;
  if (tagged.empty() || tagged.back()->creationOrder_ < object.creationOrder_) {
    tagged.push_back(&object);  // the newest object: no search
    return;
  }
  auto later = std::upper_bound(tagged.begin(), tagged.end(), object.creationOrder_,
                                [](std::uint64_t order, const GameObject* o) { return order < o->creationOrder_; });
  tagged.insert(later, &object);
}

void World::unindexTag(GameObject& object, const std::string& tag) {
  ++answerChanges_;
  auto tagged = byTag_.find(tag);
  if (tagged != byTag_.end()) std::erase(tagged->second, &object);
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> result;
  for (GameObject* o : objects_)
    if (!o->removed_ && !o->parent_) result.push_back(o);
  return result;
}

template <class Body>
void World::forEachStarted(const std::vector<Component*>& list, Moment moment, Body body) {
  // Index walk: components added meanwhile are appended and join the next walk.
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    Component* c = list[i];
    if (c->started_ && c->isActiveAndEnabled()) callMoment(*c, moment, [c, &body] { body(*c); });
  }
}

void World::awaitStart(Component& c) {
  if (c.started_ || c.awaitingStart_) return;
  c.awaitingStart_ = true;
  // In creation order, as if every component were walked; a new component goes last without a search.
  if (awaitingStart_.empty() || awaitingStart_.back()->creationOrder_ < c.creationOrder_) {
    awaitingStart_.push_back(&c);
    return;
  }
  auto later =
      std::upper_bound(awaitingStart_.begin(), awaitingStart_.end(), c.creationOrder_,
                       [](std::uint64_t order, const Component* other) { return order < other->creationOrder_; });
  awaitingStart_.insert(later, &c);
}

void World::runStartUps() {
  // Only components that became active and enabled but have not started are walked; each leaves
  // the list here, started or not (one disabled meanwhile comes back when it is enabled again).
  // Start-ups that enable more components add them to the list for the next frame.
  std::vector<Component*> due;
  due.swap(awaitingStart_);
  for (Component* c : due) {
    c->awaitingStart_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    callMoment(*c, Moment::Start, [c] { c->start(); });
  }
  due.clear();
  if (awaitingStart_.empty()) awaitingStart_.swap(due);  // keeps the room for the next frame
}

void World::runFixedUpdates() {
  forEachStarted(fixedUpdaters_, Moment::FixedUpdate, [](Component& c) { c.fixedUpdate(); });
}

void World::runUpdates() {
  forEachStarted(updaters_, Moment::Update, [](Component& c) { c.update(); });
}

void World::runOnGUI() {
  forEachStarted(guiDrawers_, Moment::OnGUI, [](Component& c) { c.onGUI(); });
}

void World::logFailure(const std::string& who, Moment moment, const std::exception& error) {
  std::string what = error.what();
  if (const auto* empty = dynamic_cast<const EmptyRefError*>(&error)) {
    int status = 0;
    char* readable = abi::__cxa_demangle(empty->type->name(), nullptr, nullptr, &status);
    what += std::string(" to ") + (status == 0 ? readable : empty->type->name());
    // The demangled name is allocated with malloc and belongs to the caller; on failure it is
    // null, which free accepts.
    std::free(readable);
  }
  Log::error(who + "." + std::string(momentName(moment)) + ": " + what);
}

}  // namespace sg
