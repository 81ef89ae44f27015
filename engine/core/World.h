#pragma once
// The objects of the running scene and the delivery of their moments.
//
// Objects live in creation order; so do components, and every-frame and
// every-step moments run in that order. Lists are never changed while they are
// walked: new components join the next walk, removed ones are skipped and
// compacted at the end of the frame. Every moment is called through
// `callMoment`, the boundary where an empty-Ref dereference (or any other
// exception from game code) is caught and logged with the object's name, the
// component and the moment, and the frame goes on.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/platform/scene.h"

namespace sg {

enum class Moment {
  Awake,
  OnEnable,
  Start,
  FixedUpdate,
  CollisionEnter,
  TriggerEnter,
  Update,
  OnGUI,
  OnDisable,
  OnDestroy,
  Routine,
  DelayedCall,
  TweenComplete,
  ButtonOperation
};

/// The display name of a moment in log lines ("update", "start", ...).
std::string_view momentName(Moment moment);

class World {
  struct TagHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view tag) const { return std::hash<std::string_view>{}(tag); }
  };

 public:
  explicit World(const ComponentRegistry& registry);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  const ComponentRegistry& registry() const { return registry_; }

  /// A new object at the top level, active, with no components. Moments start when components are added.
  GameObject& create(std::string name);
  /// Adds a component of a registered type; awake/onEnable follow at once unless moments are held.
  Component* addComponent(GameObject& object, const ComponentTypeInfo& type);

  /// While held (during a scene load), new components get no awake/onEnable until `releaseMoments`.
  void holdMoments();
  /// Delivers awake and onEnable to every component created while held, in creation order.
  void releaseMoments();

  /// Marks an object and its children for removal at the end of the frame.
  void destroyAtEndOfFrame(GameObject& object);
  /// Removes an object and its children now (onDisable, onDestroy, handles go empty).
  void destroyNow(GameObject& object);
  /// Carries out end-of-frame removals; returns true if anything was removed.
  bool flushRemovals();
  /// Trees removed so far; only a removal ends the lifelines of objects and components.
  std::uint64_t removals() const { return removals_; }
  /// Removes every object not kept across loads (before a scene load).
  void clearForLoad();
  void keepAcrossLoads(GameObject& object);

  Ref<GameObject> findActive(std::string_view name) const;
  std::vector<Ref<GameObject>> findWithTag(std::string_view tag) const;
  /// The active objects tagged `tag`, in creation order, into `found` (its room is reused).
  void findWithTag(std::string_view tag, std::vector<Ref<GameObject>>& found) const;
  /// The first active, enabled component of type T in creation order, or nullptr; kept between
  /// calls until a component is added, enabled, disabled or removed (the main camera is asked often).
  template <class T>
  T* firstActiveAndEnabled() const {
    FirstFound& slot = firstFoundOf(typeSlot<T>());
    if (slot.changes != changes_ || !slot.valid) slot = {findFirst<T>(), changes_, true};
    return static_cast<T*>(slot.component);
  }
  /// Top-level objects in creation order.
  std::vector<GameObject*> roots() const;
  /// Every live object in creation order.
  const std::vector<GameObject*>& objects() const { return objects_; }

  /// Start-up of every enabled, active component that has not had it yet.
  void runStartUps();
  void runFixedUpdates();
  void runUpdates();
  void runOnGUI();

  /// Calls `body` as moment `moment` of `component`, catching and logging what game code throws.
  template <class Body>
  void callMoment(Component& component, Moment moment, Body&& body) {
    try {
      body();
    } catch (const std::exception& e) {
      logFailure(component.gameObject().name() + ": " + component.typeName(), moment, e);
    }
  }
  /// The same boundary for work that belongs to an object rather than a component (tween completions).
  template <class Body>
  void guard(std::string_view who, Moment moment, Body&& body) {
    try {
      body();
    } catch (const std::exception& e) {
      logFailure(std::string(who), moment, e);
    }
  }
  /// Logs "<object>: <component>.<moment>: <what>" for a failure caught at a moment's boundary.
  static void logFailure(const std::string& who, Moment moment, const std::exception& error);
  /// Frees the memory of objects removed this frame (after every walk of the frame is over).
  void freeRemoved();

  // Activation changes are reported here by GameObject/Component.
  void activationChanged(GameObject& object);
  void enabledChanged(Component& component);
  void tagChanged(GameObject& object, const std::string& previousTag);

 private:
  template <class Body>
  void forEachStarted(const std::vector<Component*>& list, Moment moment, Body body);
  void indexTag(GameObject& object);
  struct AskedTag;
  /// The entry of a tag asked for lately, with its live objects in creation order; nullptr for a tag
  /// no object ever had.
  AskedTag* askedFor(std::string_view tag) const;
  static bool holdsAnswer(const std::vector<Ref<GameObject>>& found, const AskedTag& asked);
  void unindexTag(GameObject& object, const std::string& tag);
  void refreshEnabled(Component& component);
  void awaitStart(Component& component);
  static void collectComponents(GameObject& object, std::vector<Component*>& into);
  template <class T>
  T* findFirst() const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && t->isActiveAndEnabled()) return t;
    return nullptr;
  }
  struct FirstFound {
    Component* component = nullptr;
    std::uint64_t changes = 0;
    bool valid = false;
  };
  // Each type asked for gets a slot number once, so that finding its answer is an index, not a hash.
  static std::size_t nextTypeSlot();
  template <class T>
  static std::size_t typeSlot() {
    static const std::size_t slot = nextTypeSlot();
    return slot;
  }
  FirstFound& firstFoundOf(std::size_t slot) const {
    if (slot >= firstFound_.size()) firstFound_.resize(slot + 1);
    return firstFound_[slot];
  }
  void removeTree(GameObject& object);
  void compact();

  const ComponentRegistry& registry_;
  std::vector<GameObject*> objects_;  // creation order; owned via owned_
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<std::unique_ptr<GameObject>> removed_;  // freed by freeRemoved
  std::vector<Component*> components_;                // creation order
  // The components whose type has the moment, in creation order.
  std::vector<Component*> fixedUpdaters_, updaters_, guiDrawers_;
  std::vector<Component*> awaitingStart_;  // active and enabled, not started yet, in creation order
  // Live objects by tag, each list in creation order.
  std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> byTag_;
  std::string lastTag_;                             // the tag indexTag last looked up,
  std::vector<GameObject*>* lastTagged_ = nullptr;  // and its list in byTag_
  // The tags findWithTag was last asked for, with their entries in byTag_ (whose nodes never move
  // and are never erased): the game asks for the same few every frame, and comparing a short text
  // costs less than hashing it.
  // Each keeps its last answer too, as of answerChanges_: a list that holds just those handles while
  // the count stands is the answer as it is, and is left as it is without a look at any object.
  struct AskedTag {
    std::string tag;  // a copy, compared without a visit to the map's node
    const std::vector<GameObject*>* tagged = nullptr;
    std::uint64_t answeredAt = 0;
    std::vector<Ref<GameObject>::Identity> answer;
  };
  mutable std::array<AskedTag, 4> askedTags_;
  mutable std::size_t nextAsked_ = 0;
  std::uint64_t nextObject_ = 0;
  std::uint64_t changes_ = 0;
  std::uint64_t removals_ = 0;
  std::uint64_t answerChanges_ = 1;             // bumped with each change of a tag list or of any object's activation
  std::vector<Component*> subtreeScratch_;      // activationChanged's list, kept between calls
  bool refreshing_ = false;                     // bumped when a component is added, enabled, disabled or removed
  mutable std::vector<FirstFound> firstFound_;  // by type slot
  std::vector<GameObject*> pendingRemoval_;
  std::vector<Component*> heldComponents_;
  bool holding_ = false;
  bool needsCompaction_ = false;
  std::uint64_t nextCreation_ = 0;
};

}  // namespace sg
