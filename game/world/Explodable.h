#pragma once
// Breaks its object into fragments, pieces of the object's own picture with their own colliders
// and bodies, and pushes the bodies around the point of the break apart. Fragments are either
// made in advance by the level tools (stored as inactive children, shown for half a second when
// the object breaks) or cut at the moment of the break (they stay as rubble).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/platform/physics.h"
#include "game/platform/scene.h"
#include "game/platform/time.h"
#include "game/world/ShatterType.h"

namespace sg {

class FragmentHolder;

class Explodable : public Component {
 public:
  /// The push of every break, the same for every Explodable: strength, reach in metres, uplift term.
  static constexpr float force = 50;
  static constexpr float radius = 5;
  static constexpr float upliftModifer = 5;
  /// Seconds that fragments made in advance stay in the scene after the break.
  static constexpr float FragmentLifetime = 0.5f;
  /// An object with this name is never pushed.
  static constexpr std::string_view UnpushedName = "hero";

  bool allowRuntimeFragmentation = false;
  std::int32_t extraPoints = 0;
  std::int32_t subshatterSteps = 0;
  std::string fragmentLayer = "Default";
  std::string sortingLayerName = "Default";
  std::int32_t orderInLayer = 0;
  ShatterType shatterType = ShatterType::Triangle;
  std::vector<Ref<GameObject>> fragments;
  std::vector<std::vector<Vec2>> polygons;  ///< fragment outlines in this object's frame, for the level tools

  /// An Explodable always comes with a rigid body; one is added when the object has none.
  void awake() override;

  /// Replaces the object by its fragments: shows those made in advance (or cuts new ones when
  /// allowed) and removes the object at the end of the frame. Without fragments nothing changes.
  void explode();
  /// Pushes the bodies around `position` (the object's own world position) one physics step later.
  void doExplosion(Vec3 position);
  /// Cuts new fragments with the generator, by shatterType, and hands them to the add-ons.
  void generateFragments();
  /// Adds to `body` for its next step the push of a break at `explosionPosition` (metres); beyond
  /// `explosionRadius` the push turns into a pull toward the centre.
  static void AddExplosionForce(Rigidbody2D& body, float explosionForce, Vec3 explosionPosition, float explosionRadius,
                                float upliftModifier);

  // Level editing.
  /// Replaces the fragments made in advance by new ones, stored under this object, inactive.
  void fragmentInEditor();
  /// Removes the fragments (at once in the level tools, 0.5 s later in play) and forgets them.
  void deleteFragments();
  /// Rebuilds `polygons` from the fragments' colliders.
  void setPolygonsForDrawing();
  /// `point` turned by `degrees` counter-clockwise about `pivot`.
  static Vec2 rotateAroundPivot(Vec2 point, Vec2 pivot, float degrees);
  /// Draws every fragment outline in blue as gizmo lines (the level tools' fragment view).
  void drawOutlines();

 private:
  static Routine waitAndExplode(Vec3 centre);
  std::vector<Ref<GameObject>> existingFragments() const;
  void showFragmentsUnder(const Ref<GameObject>& holder);

  Ref<FragmentHolder> holder_;  // the holder of this object's break, which owns the push
};

}  // namespace sg
