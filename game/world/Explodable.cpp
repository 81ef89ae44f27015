// When the push of a break happens. Callers break an object with explode() and then ask for the
// push with doExplosion(). The push waits one physics step, so that pieces cut this very moment
// have joined the physics world and are found by the overlap query. But explode() has already
// asked for the object's removal at the end of this frame, and whether a physics step comes
// first depends on where the break started and on the frame rate: a bird's contact is reported
// inside a step, and a further step may or may not follow in the same frame (at 60 frames a
// second headless, usually not; in a slow window, often); a bottle breaks from a timed routine
// after the frame's steps, so never. A push owned by the broken object would therefore be
// dropped most of the time, and at random in a window.
//
// So the push belongs to the holder, the object that explode() makes to carry the fragments and
// that lives on for half a second, and its centre is the point of the break, captured when it is
// asked for. Every break that produced fragments pushes them, one physics step after the break,
// headless or windowed. The broken object itself is taken out of play at once (deactivated) so
// that its body does not shove its own pieces in the steps left before its removal.

#include "game/world/Explodable.h"

#include <cmath>
#include <numbers>

#include "game/platform/drawing.h"
#include "game/platform/fragments.h"
#include "game/platform/log.h"
#include "game/world/DustCloud.h"
#include "game/world/ExplodableAddon.h"
#include "game/world/FragmentHolder.h"
#include "game/world/LevelEditor.h"

namespace sg {

namespace {
constexpr Color OutlineColor{0, 0, 1, 1};
constexpr std::string_view HolderTemplate = "EmptyObj";

Ref<GameObject> makeHolder() {
  Ref<GameObject> holder = Scene::instantiate(HolderTemplate);
  // A level without the template still breaks; an empty object is all the holder is.
  return holder ? holder : Scene::createObject(std::string(HolderTemplate));
}
}  // namespace

void Explodable::awake() {
  if (!getComponent<Rigidbody2D>()) gameObject().addComponent<Rigidbody2D>();
}

void Explodable::explode() {
  bool cutNow = fragments.empty() && allowRuntimeFragmentation;
  if (cutNow) generateFragments();
  if (existingFragments().empty()) return;  // nothing to show: the object stays as it is
  DustCloud::burst(gameObject().position().xy());
  Ref<GameObject> holder = makeHolder();
  // Pieces cut now stay where the generator made them and outlive the holder.
  if (!cutNow) showFragmentsUnder(holder);
  holder_ = holder->addComponent<FragmentHolder>();
  gameObject().setActive(false);
  Scene::destroy(object());
  Scene::destroy(holder, FragmentLifetime);
}

void Explodable::showFragmentsUnder(const Ref<GameObject>& holder) {
  for (const Ref<GameObject>& fragment : existingFragments()) {
    fragment->setParent(holder, true);
    fragment->setActive(true);
  }
}

void Explodable::doExplosion(Vec3 position) {
  // Callers pass the object's own world position, so this moves nothing; set as a world position
  // it stays right for an object under a parent too.
  gameObject().setPosition(position);
  const Component& owner = holder_ ? static_cast<const Component&>(*holder_) : *this;
  startRoutine(owner, waitAndExplode(position));
}

Routine Explodable::waitAndExplode(Vec3 centre) {
  co_await WaitPhysicsStep{};
  for (const Ref<Collider2D>& collider : Physics2D::overlapCircleAll(centre.xy(), radius)) {
    if (!collider) continue;
    GameObject& carrier = collider->gameObject();
    Ref<Rigidbody2D> body = carrier.getComponent<Rigidbody2D>();
    // A body with several colliders in reach is pushed once for each of them.
    if (body && carrier.name() != UnpushedName) AddExplosionForce(*body, force, centre, radius, upliftModifer);
  }
}

void Explodable::AddExplosionForce(Rigidbody2D& body, float explosionForce, Vec3 explosionPosition,
                                   float explosionRadius, float upliftModifier) {
  Vec3 offset = body.gameObject().position() - explosionPosition;
  // Not clamped: a body beyond the radius, reached by its collider only, is pulled inward.
  float wearoff = 1 - offset.magnitude() / explosionRadius;
  body.addForce((offset.normalized() * explosionForce * wearoff).xy());
  if (upliftModifier != 0) {
    float upliftWearoff = 1 - upliftModifier / explosionRadius;
    body.addForce({0, explosionForce * upliftWearoff});
  }
}

void Explodable::generateFragments() {
  fragments = {};
  switch (shatterType) {
    case ShatterType::Triangle:
      fragments = FragmentGenerator::triangleCut(object(), extraPoints, subshatterSteps);
      break;
    case ShatterType::Voronoi:
      fragments = FragmentGenerator::voronoiCut(object(), extraPoints, subshatterSteps);
      break;
    default:
      Log::write("invalid choice");
      break;
  }
  for (const Ref<GameObject>& fragment : existingFragments()) {
    fragment->setLayer(fragmentLayer);
    if (Ref<MeshRenderer> mesh = fragment->getComponent<MeshRenderer>()) {
      mesh->sortingLayerName = sortingLayerName;
      mesh->sortingOrder = orderInLayer;
    }
  }
  for (const Ref<ExplodableAddon>& addon : gameObject().getComponents<ExplodableAddon>())
    if (addon->enabled()) addon->OnFragmentsGenerated(fragments);
}

void Explodable::fragmentInEditor() {
  if (!fragments.empty()) deleteFragments();
  generateFragments();
  setPolygonsForDrawing();
  for (const Ref<GameObject>& fragment : existingFragments()) {
    fragment->setParent(object(), true);
    fragment->setActive(false);
  }
}

void Explodable::deleteFragments() {
  for (const Ref<GameObject>& fragment : fragments) {
    if (LevelEditor::isRunning()) {
      Scene::destroyImmediate(fragment);
    } else {
      Scene::destroy(fragment, FragmentLifetime);
    }
  }
  fragments.clear();
  polygons.clear();
}

void Explodable::setPolygonsForDrawing() {
  polygons.clear();
  Vec2 here = gameObject().position().xy();
  Vec3 scale = gameObject().localScale();
  for (const Ref<GameObject>& fragment : existingFragments()) {
    Ref<PolygonCollider2D> collider = fragment->getComponent<PolygonCollider2D>();
    if (!collider) continue;
    Vec2 shift = rotateAroundPivot(fragment->position().xy(), here, -gameObject().rotation()) - here;
    shift = {shift.x / scale.x, shift.y / scale.y};
    std::vector<Vec2>& outline = polygons.emplace_back();
    for (Vec2 p : collider->points.get()) outline.push_back(p + shift);
  }
}

Vec2 Explodable::rotateAroundPivot(Vec2 point, Vec2 pivot, float degrees) {
  constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;
  float c = std::cos(degrees * RadiansPerDegree), s = std::sin(degrees * RadiansPerDegree);
  Vec2 d = point - pivot;
  return pivot + Vec2{c * d.x - s * d.y, s * d.x + c * d.y};
}

void Explodable::drawOutlines() {
  if (polygons.empty() && !fragments.empty()) setPolygonsForDrawing();
  float z = gameObject().position().z;
  for (const std::vector<Vec2>& outline : polygons) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
      Vec2 from = gameObject().transformPoint(outline[i]);
      Vec2 to = gameObject().transformPoint(outline[(i + 1) % outline.size()]);
      Gizmos::drawLine({from.x, from.y, z}, {to.x, to.y, z}, OutlineColor);
    }
  }
}

std::vector<Ref<GameObject>> Explodable::existingFragments() const {
  std::vector<Ref<GameObject>> existing;
  for (const Ref<GameObject>& fragment : fragments)
    if (fragment) existing.push_back(fragment);
  return existing;
}

}  // namespace sg
