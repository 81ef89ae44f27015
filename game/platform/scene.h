#pragma once
// Scenes, objects, components and the handles game code holds to them.
//
// A scene owns its objects, an object its components and children. Game code
// holds `Ref<T>` handles: a Ref to a removed object or component tests false,
// like an unset one. Dereferencing an empty Ref throws `EmptyRefError`, which
// the engine catches at the boundary of the moment that did it, logs, and the
// frame goes on.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace sg {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
  friend bool operator==(Vec2, Vec2) = default;
  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3() = default;
  Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  Vec3(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT: a 2D point is a 3D point at z = 0
  Vec2 xy() const { return {x, y}; }
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  friend bool operator==(Vec3, Vec3) = default;
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// The same direction with length 1; the zero vector stays zero.
  Vec3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : Vec3{};
  }
};

/// Distance in the plane (x, y); z is ignored.
inline float distance2D(Vec3 a, Vec3 b) { return (a.xy() - b.xy()).magnitude(); }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

/// Thrown by dereferencing an empty Ref; caught and logged by the engine.
struct EmptyRefError : std::exception {
  explicit EmptyRefError(const std::type_info& type) : type(&type) {}
  const char* what() const noexcept override { return "empty reference"; }
  const std::type_info* type;  ///< what the Ref was meant to hold
};

/// Shared between a scene item and its handles; cleared when the item is removed.
struct Lifeline {
  bool alive = true;
};

/// The lifelines of an object and of its first few components, made in one allocation; each
/// stays alive while any handle to one of them does.
struct Lifelines {
  Lifeline object;
  Lifeline components[4];
  int given = 0;  ///< component lifelines handed out so far
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* target, std::shared_ptr<const Lifeline> life) : target_(target), life_(std::move(life)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : target_(other.tryGet()), life_(other.lifeline()) {}  // NOLINT

  /// True while the target exists.
  explicit operator bool() const { return target_ && life_ && life_->alive; }
  /// The target, or EmptyRefError when it is gone or was never set.
  T& get() const {
    if (!*this) throw EmptyRefError(typeid(T));
    return *target_;
  }
  T* operator->() const { return &get(); }
  T& operator*() const { return get(); }
  /// The target or nullptr; never throws.
  T* tryGet() const { return *this ? target_ : nullptr; }
  const std::shared_ptr<const Lifeline>& lifeline() const { return life_; }
  /// What the handle was made for, whether still alive or not: equal identities name one target.
  struct Identity {
    const T* target = nullptr;
    const Lifeline* life = nullptr;
    friend bool operator==(const Identity&, const Identity&) = default;
  };
  Identity identity() const { return {target_, life_.get()}; }
  /// Two Refs are equal when they name the same target (empty Refs are all equal).
  friend bool operator==(const Ref& a, const Ref& b) { return a.tryGet() == b.tryGet(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const Lifeline> life_;
};

class Component;
class GameObject;
struct Collision;
struct TriggerContact;
template <class T>
bool isA(const Component& component);

/// The Ref of a component as a more derived type; empty when it is not one.
template <class T, class U>
Ref<T> refCast(const Ref<U>& ref) {
  auto* target = dynamic_cast<T*>(ref.tryGet());
  return target ? Ref<T>(target, ref.lifeline()) : Ref<T>();
}

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  /// The object this component sits on; valid for the component's whole life.
  GameObject& gameObject() const { return *object_; }
  /// A handle to the object this component sits on.
  Ref<GameObject> object() const;
  /// The type name the component was registered under ("Rigidbody2D", "SlingShot").
  const std::string& typeName() const;

  bool enabled() const { return enabled_; }
  /// Disabled components get no start-up, per-frame or per-step moments.
  void setEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy (kept up to date on every change, not worked out).
  bool isActiveAndEnabled() const { return activeAndEnabled_; }

  template <class T>
  Ref<T> getComponent() const;
  /// A number from 0 for this component's dynamic type, the same for every component of that type
  /// (isA keeps its answers by it).
  std::size_t dynamicTypeSlot() const { return typeSlot_ ? typeSlot_ - 1 : findTypeSlot(); }
  /// A handle to this component.
  template <class T = Component>
  Ref<T> self() const {
    // isA's kept answer rather than a dynamic_cast: components hand out handles to themselves every frame.
    if constexpr (!std::is_same_v<T, Component>)
      if (!isA<T>(*this)) return {};
    return Ref<T>(static_cast<T*>(const_cast<Component*>(this)), life_);
  }

  // Moments, in the order an object meets them; override the ones needed.
  virtual void awake() {}                             ///< created (registration), once, when the object is first active
  virtual void onEnable() {}                          ///< became active and enabled
  virtual void start() {}                             ///< before its first frame in which it is enabled
  virtual void fixedUpdate() {}                       ///< every physics step
  virtual void onCollisionEnter(const Collision&) {}  ///< contact began, after the step
  virtual void onTriggerEnter(const TriggerContact&) {}  ///< trigger entered, after the step
  virtual void update() {}                               ///< every frame
  virtual void onGUI() {}                                ///< every time the interface is drawn
  virtual void onDisable() {}                            ///< became inactive or disabled
  virtual void onDestroy() {}                            ///< removed

 private:
  friend class World;
  friend class GameObject;
  GameObject* object_ = nullptr;
  const std::string* typeName_ = nullptr;  // the registry's, which outlives every component
  std::shared_ptr<Lifeline> life_;         // given by the object when the world adds the component
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool awaitingStart_ = false;          // in the world's list of components to start
  bool enabledSeen_ = false;            // onEnable delivered and onDisable not since
  bool activeAndEnabled_ = false;       // isActiveAndEnabled's answer, refreshed when what it reads changes
  mutable std::uint32_t typeSlot_ = 0;  // 1 + dynamicTypeSlot(), 0 until first asked
  std::uint64_t creationOrder_ = 0;
  std::size_t findTypeSlot() const;
  /// Works isActiveAndEnabled's answer out again: after a change of enabled, removal or activation.
  void refreshActiveAndEnabled();
};

/// Whether `component` is a T: dynamic_cast's answer, worked out once per dynamic type and kept
/// by its slot, since the game looks components up by type every frame.
enum class KnownIsA : std::uint8_t { Unknown, No, Yes };
/// isA's first look at a dynamic type for T, kept in `answers` (out of line: it happens once a type).
template <class T>
[[gnu::noinline]] bool learnIsA(const Component& component, std::vector<KnownIsA>& answers) {
  std::size_t slot = component.dynamicTypeSlot();
  if (slot >= answers.size()) answers.resize(slot + 1, KnownIsA::Unknown);
  answers[slot] = dynamic_cast<const T*>(&component) ? KnownIsA::Yes : KnownIsA::No;
  return answers[slot] == KnownIsA::Yes;
}
template <class T>
[[gnu::always_inline]] inline bool isA(const Component& component) {
  static std::vector<KnownIsA> answers;  // by dynamic type slot
  std::size_t slot = component.dynamicTypeSlot();
  KnownIsA known = slot < answers.size() ? answers[slot] : KnownIsA::Unknown;
  return known == KnownIsA::Unknown ? learnIsA<T>(component, answers) : known == KnownIsA::Yes;
}

/// Hears every move by code of the object it watches, or of an ancestor (physics' links are such
/// watches, so that a physics step visits only what code moved).
class PlacementWatch {
 public:
  /// `scaleMayChange` is false for a change of local positions and rotations only.
  virtual void objectMoved(bool scaleMayChange) = 0;

 protected:
  ~PlacementWatch() = default;

 private:
  friend class GameObject;
  PlacementWatch* nextWatch_ = nullptr;  // the object's next watch
};

/// A named, tagged scene object with a 2D transform (positions keep a z).
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  /// Layer by name; new objects are on "Default".
  const std::string& layer() const { return layer_; }
  void setLayer(std::string layer) { layer_ = std::move(layer); }

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active (kept up to date on every change, not walked).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activates or deactivates; components hear onEnable/onDisable (and awake on first activation).
  void setActive(bool active);

  Ref<GameObject> self() const { return {const_cast<GameObject*>(this), life_}; }
  Ref<GameObject> parent() const { return parent_ ? parent_->self() : Ref<GameObject>(); }
  /// Moves under `parent` (empty: top level), keeping the world placement or the local one.
  void setParent(const Ref<GameObject>& parent, bool keepWorldPlacement = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Child by index, or an empty Ref outside the range.
  Ref<GameObject> child(int index) const;

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 position);
  Vec3 position() const { return worldPlacement().position; }
  void setPosition(Vec3 position);
  /// Rotation about z in degrees, counter-clockwise.
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  float rotation() const { return worldPlacement().rotation; }
  void setRotation(float degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 scale);
  /// The product of the local scales up the hierarchy.
  Vec3 lossyScale() const { return worldPlacement().scale; }
  /// A point in this object's frame to world space, and back.
  Vec2 transformPoint(Vec2 local) const;
  Vec2 inverseTransformPoint(Vec2 world) const;
  /// Bumped whenever game code moves this object or an ancestor (physics reads it).
  std::uint64_t placementVersion() const { return placementVersion_; }

  template <class T>
  Ref<T> getComponent() const {
    for (auto& c : components_)
      if (isA<T>(*c)) return Ref<T>(static_cast<T*>(c.get()), c->life_);
    return {};
  }
  template <class T>
  std::vector<Ref<T>> getComponents() const {
    std::vector<Ref<T>> found;
    for (auto& c : components_)
      if (isA<T>(*c)) found.emplace_back(static_cast<T*>(c.get()), c->life_);
    return found;
  }
  /// Adds a registered component type by its C++ type; the moments start as for any component.
  template <class T>
  Ref<T> addComponent() {
    // The registry made this component for typeid(T), so it is a T: no dynamic_cast needed.
    Component* added = addRegistered(std::type_index(typeid(T)));
    return added ? Ref<T>(static_cast<T*>(added), added->life_) : Ref<T>();
  }
  /// Adds a component by its registered type name; empty Ref for an unknown name.
  Ref<Component> addComponent(std::string_view typeName);
  Ref<Component> addComponent(std::type_index type);
  /// Every component in the order they were added.
  std::vector<Ref<Component>> components() const;

 private:
  friend class World;
  friend class Component;
  friend class PhysicsWorld;
  friend class ContactDispatcher;
  GameObject() = default;
  /// A new component of a registered type, or nullptr for a type the registry does not know.
  Component* addRegistered(std::type_index type);
  /// A lifeline for a new component: one of the object's own while they last.
  std::shared_ptr<Lifeline> componentLifeline();
  /// Bumps the placement version of this object and its subtree and tells their watches.
  void markPlacementChanged(bool scaleMayChange);
  void setWorldPlacementFromPhysics(Vec2 position, float degrees);
  /// `watch` hears every move by code of this object until it is unwatched.
  void watchPlacement(PlacementWatch& watch);
  void unwatchPlacement(PlacementWatch& watch);
  /// World position, rotation and scale, worked out from the parent's when first asked after a change.
  struct WorldPlacement {
    Vec3 position;
    float rotation = 0;
    Vec3 scale;
  };
  const WorldPlacement& worldPlacement() const { return worldPlacementKnown_ ? worldPlacement_ : placeInWorld(); }
  const WorldPlacement& placeInWorld() const;  // works the kept placement out again
  /// Recomputes the cached hierarchy flag of this object and its subtree from their parents.
  void refreshActiveInHierarchy();

  // What a frame reads and writes of most objects (a move's marks, a world placement, activation)
  // comes first, within 64 bytes; the parent's and the local placement next.
  std::vector<GameObject*> children_;
  std::uint64_t placementVersion_ = 0;
  PlacementWatch* placementWatches_ = nullptr;  // the first of a chain
  mutable bool worldPlacementKnown_ = false;    // cleared with this object's and every ancestor's changes
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool removed_ = false;
  mutable WorldPlacement worldPlacement_;
  GameObject* parent_ = nullptr;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  bool keptAcrossLoads_ = false;
  std::uint64_t creationOrder_ = 0;  // the world's count of objects made before this one
  std::string name_;
  std::string tag_ = "Untagged";
  std::string layer_ = "Default";
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<Lifelines> lifelines_ = std::make_shared<Lifelines>();
  std::shared_ptr<Lifeline> life_{lifelines_, &lifelines_->object};
  class World* world_ = nullptr;
};

template <class T>
Ref<T> Component::getComponent() const {
  return object_->getComponent<T>();
}

inline void Component::refreshActiveAndEnabled() {
  activeAndEnabled_ =
      enabled_ && life_ && life_->alive && object_ && !object_->removed_ && object_->activeInHierarchy();
}

/// The running scene as game code sees it. Every call works on the engine's current world.
namespace Scene {
/// The first active object with this name, or an empty Ref.
Ref<GameObject> find(std::string_view name);
/// Every active object with this tag, in creation order.
std::vector<Ref<GameObject>> findWithTag(std::string_view tag);
/// The same into `found`, reusing its room (for code that looks every frame).
void findWithTag(std::string_view tag, std::vector<Ref<GameObject>>& found);
/// A new empty object at the top level of the scene.
Ref<GameObject> createObject(std::string name);
/// A new instance of an object template from the game's resources ("EmptyObj"); empty Ref if unknown.
Ref<GameObject> instantiate(std::string_view templateName);
/// Removes the object and its children at the end of this frame, or after `delaySeconds` of game time.
void destroy(const Ref<GameObject>& object, float delaySeconds = 0);
/// Removes the object and its children at once (edit-time tools only; play uses destroy).
void destroyImmediate(const Ref<GameObject>& object);
/// Trees removed from the scene so far: only a removal empties a Ref that held something, so a list
/// of Refs checked at one count is still whole while the count stays the same.
std::uint64_t removals();
/// Keeps a top-level object (and its children) alive across scene loads.
void keepAcrossLoads(const Ref<GameObject>& object);
/// Requests a scene by build index or by name; it loads at the end of the current frame.
void load(int index);
void load(std::string_view name);
std::string activeName();
int activeIndex();
/// The name of the scene at build index `index` (index.json), or an empty text outside the list.
std::string nameAt(int index);
/// Ends the application at the end of the frame.
void quit();
}  // namespace Scene

/// The engine's seeded random numbers; every random choice in the game comes from here.
namespace Random {
/// Uniform in [0, 1).
float value();
/// Uniform in [min, max).
float range(float min, float max);
}  // namespace Random

// ---------------------------------------------------------------------------
// The component registry: game/components.cpp registers each game component's
// type name, factory, named fields and button operations here. The engine uses
// the same field list to load scene files, write state dumps and run tools.

/// Kinds of asset a text field can name; the loader checks the asset exists.
enum class AssetKind { Sprite, Audio, Font };

/// Walks a component's fields for loading, dumping and tools (implemented by the engine).
class FieldArchive {
 public:
  virtual ~FieldArchive() = default;
  virtual void value(bool& v) = 0;
  virtual void value(std::int32_t& v) = 0;
  virtual void value(float& v) = 0;
  virtual void value(std::string& v) = 0;
  virtual void value(Vec2& v) = 0;
  virtual void value(Vec3& v) = 0;
  virtual void value(Color& v) = 0;
  /// An enum stored as its integer; files may give the name or the number.
  virtual void enumeration(int& v, const std::vector<std::string>& names) = 0;
  /// A text naming an asset of the given kind (the path under content/ without extension).
  virtual void asset(std::string& name, AssetKind kind) = 0;
  /// An object named by its path in the scene tree.
  virtual void objectRef(Ref<GameObject>& ref) = 0;
  /// A component named by its object's path; `assign` receives it once resolved.
  virtual void componentRef(const Ref<Component>& current, std::type_index type,
                            const std::function<void(const Ref<Component>&)>& assign) = 0;
  /// A list: the archive sets `size` (loading) or reads it (dumping), then visits each element.
  virtual void list(std::size_t& size, const std::function<void(std::size_t)>& resize,
                    const std::function<void(std::size_t)>& element) = 0;
  /// A structure of named members, each visited by `member`.
  virtual void structure(
      const std::function<void(const std::function<void(std::string_view, const std::function<void()>&)>&)>&
          members) = 0;
};

/// How a field type travels through an archive; specialise for structures.
template <class T>
struct FieldCodec;

template <class T>
requires(std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
         std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
         std::is_same_v<T, Color>) struct FieldCodec<T> {
  static void visit(FieldArchive& a, T& v) { a.value(v); }
};
template <>
struct FieldCodec<Ref<GameObject>> {
  static void visit(FieldArchive& a, Ref<GameObject>& v) { a.objectRef(v); }
};
template <class T>
requires std::is_base_of_v<Component, T>
struct FieldCodec<Ref<T>> {
  static void visit(FieldArchive& a, Ref<T>& v) {
    a.componentRef(v, std::type_index(typeid(T)), [&v](const Ref<Component>& c) { v = refCast<T>(c); });
  }
};
template <class T>
struct FieldCodec<std::vector<T>> {
  static void visit(FieldArchive& a, std::vector<T>& v) {
    std::size_t size = v.size();
    a.list(
        size, [&v](std::size_t n) { v.resize(n); }, [&v, &a](std::size_t i) { FieldCodec<T>::visit(a, v[i]); });
  }
};

/// Whether a field is read from scene files or only written to dumps.
enum class FieldUse { Settable, RuntimeOnly };

struct FieldInfo {
  std::string name;
  FieldUse use = FieldUse::Settable;
  std::function<void(Component&, FieldArchive&)> visit;
};

struct OperationInfo {
  std::string name;
  bool takesInt = false;
  std::function<void(Component&, int)> call;
};

/// The repeating moments a component type overrides; the world walks only the components that have one.
enum MomentBits : unsigned { kFixedUpdateBit = 1, kUpdateBit = 2, kOnGUIBit = 4, kEveryRepeatingMoment = 7 };

template <class T>
constexpr unsigned repeatingMomentsOf() {
  unsigned bits = 0;
  if (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) bits |= kFixedUpdateBit;
  if (!std::is_same_v<decltype(&T::update), void (Component::*)()>) bits |= kUpdateBit;
  if (!std::is_same_v<decltype(&T::onGUI), void (Component::*)()>) bits |= kOnGUIBit;
  return bits;
}

struct ComponentTypeInfo {
  std::string name;
  unsigned repeatingMoments = kEveryRepeatingMoment;
  std::type_index type = std::type_index(typeid(void));
  std::function<std::unique_ptr<Component>()> create;
  /// 1 + the dynamic type slot of its components, once the world has made one (0 before).
  mutable std::uint32_t typeSlot = 0;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  /// Types whose fields come first (a derived component lists its base's fields too).
  std::vector<std::type_index> bases;
};

/// The enum an enum field holds: the field's own type, or the value_type of a wrapper around it.
template <class E>
struct FieldEnum {
  using type = E;
};
template <class E>
requires std::is_class_v<E>
struct FieldEnum<E> {
  using type = typename E::value_type;
};

template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentTypeInfo& info) : info_(info) {}
  /// A field the level author sets in scene files (and dumps show).
  template <class M>
  ComponentTypeBuilder& field(std::string name, M T::*member) {
    return add(std::move(name), FieldUse::Settable, member);
  }
  /// A runtime field the game hides from scene files; dumps still show it.
  template <class M>
  ComponentTypeBuilder& runtime(std::string name, M T::*member) {
    return add(std::move(name), FieldUse::RuntimeOnly, member);
  }
  /// An enum field, given by name (or number) in files.
  template <class E>
  ComponentTypeBuilder& enumeration(std::string name, E T::*member, std::vector<std::string> names,
                                    FieldUse use = FieldUse::Settable) {
    info_.fields.push_back({std::move(name), use, [member, names](Component& c, FieldArchive& a) {
                              using Enum = typename FieldEnum<E>::type;
                              auto& e = static_cast<T&>(c).*member;
                              int v = static_cast<int>(static_cast<const Enum&>(e));
                              a.enumeration(v, names);
                              e = static_cast<Enum>(v);
                            }});
    return *this;
  }
  /// A class-wide enum (a static member) shown in dumps with every instance; never read from files.
  template <class E>
  ComponentTypeBuilder& enumeration(std::string name, E* variable, std::vector<std::string> names) {
    info_.fields.push_back({std::move(name), FieldUse::RuntimeOnly, [variable, names](Component&, FieldArchive& a) {
                              int v = static_cast<int>(*variable);
                              a.enumeration(v, names);
                              *variable = static_cast<E>(v);
                            }});
    return *this;
  }
  /// A text field naming an asset (sprite, audio clip, font).
  ComponentTypeBuilder& asset(std::string name, std::string T::*member, AssetKind kind) {
    info_.fields.push_back({std::move(name), FieldUse::Settable, [member, kind](Component& c, FieldArchive& a) {
                              a.asset(static_cast<T&>(c).*member, kind);
                            }});
    return *this;
  }
  /// A button operation with no argument.
  ComponentTypeBuilder& operation(std::string name, void (T::*method)()) {
    info_.operations.push_back(
        {std::move(name), false, [method](Component& c, int) { (static_cast<T&>(c).*method)(); }});
    return *this;
  }
  /// A button operation taking one integer.
  ComponentTypeBuilder& operation(std::string name, void (T::*method)(int)) {
    info_.operations.push_back(
        {std::move(name), true, [method](Component& c, int v) { (static_cast<T&>(c).*method)(v); }});
    return *this;
  }
  /// Lists the fields and operations of a registered base type before this type's own.
  template <class Base>
  ComponentTypeBuilder& inherits() {
    info_.bases.emplace_back(typeid(Base));
    return *this;
  }

 private:
  template <class M>
  ComponentTypeBuilder& add(std::string name, FieldUse use, M T::*member) {
    info_.fields.push_back({std::move(name), use, [member](Component& c, FieldArchive& a) {
                              FieldCodec<M>::visit(a, static_cast<T&>(c).*member);
                            }});
    return *this;
  }
  ComponentTypeInfo& info_;
};

/// Every component type the engine can create by name.
class ComponentRegistry {
 public:
  /// Registers `T` under `name`; called once per type at start-up by the engine and game/components.cpp.
  template <class T>
  ComponentTypeBuilder<T> add(std::string name) {
    auto& info =
        insert(std::move(name), std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(new T()); });
    info.repeatingMoments = repeatingMomentsOf<T>();
    return ComponentTypeBuilder<T>(info);
  }
  const ComponentTypeInfo* find(std::string_view name) const;
  const ComponentTypeInfo* find(std::type_index type) const;
  /// The fields of a type, its bases' first.
  std::vector<const FieldInfo*> fieldsOf(const ComponentTypeInfo& info) const;
  /// The named operation of a type or its bases, or nullptr.
  const OperationInfo* operationOf(const ComponentTypeInfo& info, std::string_view name) const;
  const std::vector<std::unique_ptr<ComponentTypeInfo>>& all() const { return types_; }

 private:
  ComponentTypeInfo& insert(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create);
  std::vector<std::unique_ptr<ComponentTypeInfo>> types_;
  std::unordered_map<std::type_index, const ComponentTypeInfo*> byType_;
  // addComponent<T> looks up by type: by the address of the type's name first, which every use
  // of a type in one program shares and which hashes without reading the name.
  std::unordered_map<const char*, const ComponentTypeInfo*> byTypeName_;
};

/// Registers every game component; defined in game/components.cpp.
void registerGameComponents(ComponentRegistry& registry);

}  // namespace sg
