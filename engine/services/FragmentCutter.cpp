#include "engine/services/FragmentCutter.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/geometry/Cuts.h"
#include "game/platform/drawing.h"
#include "game/platform/physics.h"

namespace sg {

namespace {
// kg. Pieces share their source's mass by area, but none is lighter than this: the push of a
// break (at most 50 N for one 0.02 s step) then sends no sliver off faster than 10 m/s.
constexpr float LightestPiece = 0.1f;
}  // namespace

FragmentCutter::FragmentCutter(const GameObject& source, FragmentCut kind,
                               const std::optional<FragmentMaterial>& material)
    : source_(source),
      kind_(kind),
      read_(FragmentSource::read(source, material)),
      sourceZ_(source.position().z),
      sourceRotation_(source.rotation()),
      sourceScale_(source.lossyScale()),
      world_(Engine::current().world()),
      meshType_(world_.registry().find(typeid(MeshRenderer))),
      colliderType_(world_.registry().find(typeid(PolygonCollider2D))),
      bodyType_(world_.registry().find(typeid(Rigidbody2D))) {}

std::vector<Ref<GameObject>> FragmentCutter::cut(int extraPoints, int furtherPasses) const {
  // A negative count means no extra points. A negative furtherPasses needs no such clamp: the loop
  // below does not run and the first cut stands alone.
  int points = std::max(extraPoints, 0);
  std::vector<geometry::Polygon> generation = cutParts(read_.outlineParts, points);
  for (int pass = 0; pass < furtherPasses; ++pass) {
    std::vector<geometry::Polygon> next;
    std::vector<geometry::Polygon> part(1);
    for (geometry::Polygon& piece : generation) {
      // Each piece is cut as an outline of its own, with points scattered over its own box. If
      // every cut gave 4 pieces, two further passes would lead from 4 to 16 to 64. The moved-from
      // polygons left behind are dropped when the next generation replaces this one.
      part.front() = std::move(piece);
      std::vector<geometry::Polygon> pieces = cutParts(part, points);
      next.insert(next.end(), std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
    }
    generation = std::move(next);
  }
  std::vector<Ref<GameObject>> made;
  made.reserve(generation.size());
  std::string name = source_.name() + " piece";
  for (const geometry::Polygon& outline : generation) made.push_back(makePiece(outline, name));
  return made;
}

std::vector<geometry::Polygon> FragmentCutter::cutParts(const std::vector<geometry::Polygon>& parts,
                                                        int extraPoints) const {
  if (parts.empty()) return {};
  // Starts from the first part, not from a zero box, which would pull the origin into the bounds
  // of an outline lying away from it.
  geometry::Box bounds = geometry::boundingBox(parts.front());
  for (const auto& part : parts) {
    const geometry::Box box = geometry::boundingBox(part);
    bounds.min = {std::min(bounds.min.x, box.min.x), std::min(bounds.min.y, box.min.y)};
    bounds.max = {std::max(bounds.max.x, box.max.x), std::max(bounds.max.y, box.max.y)};
  }
  // Extra points come from the engine's seeded generator, so a run with the same seed cuts the same.
  std::vector<geometry::Point> extra = geometry::scatterPoints(bounds, extraPoints, [] { return Random::value(); });
  geometry::CutPieces cut =
      kind_ == FragmentCut::Triangle ? geometry::triangleCut(parts, extra) : geometry::voronoiCut(parts, extra);
  // A member of a local is not moved on return by itself; without std::move the polygons would be
  // copied.
  return std::move(cut.pieces);
}

Ref<GameObject> FragmentCutter::makePiece(const geometry::Polygon& outline, const std::string& name) const {
  // The piece's origin is its centroid, so that a push from the point of the break spreads the pieces.
  const auto [area, c] = geometry::areaAndCentroid(outline);
  std::vector<Vec2> points, uvs;
  points.reserve(outline.size());
  uvs.reserve(outline.size());
  for (geometry::Point p : outline) {
    points.push_back({p.x - c.x, p.y - c.y});
    uvs.push_back(read_.uvMap.at({p.x, p.y}));
  }
  GameObject& piece = world_.create(name);
  Vec2 at = source_.transformPoint({c.x, c.y});
  piece.setPosition({at.x, at.y, sourceZ_});
  piece.setRotation(sourceRotation_);
  piece.setLocalScale(sourceScale_);

  MeshRenderer& mesh = add<MeshRenderer>(piece, meshType_);
  mesh.sprite = read_.sprite;
  mesh.vertices = points;
  mesh.uvs = std::move(uvs);
  mesh.color = read_.color;
  mesh.sortingLayerName = read_.sortingLayerName;
  mesh.sortingOrder = read_.sortingOrder;

  PolygonCollider2D& collider = add<PolygonCollider2D>(piece, colliderType_);
  collider.points = std::move(points);
  collider.friction = read_.friction;
  collider.bounciness = read_.bounciness;

  Rigidbody2D& body = add<Rigidbody2D>(piece, bodyType_);
  body.bodyType = BodyType::Dynamic;
  if (read_.body) {
    body.mass = std::max(read_.body->massPerArea * area, LightestPiece);
    body.gravityScale = read_.body->gravityScale;
    body.linearDrag = read_.body->linearDrag;
    body.angularDrag = read_.body->angularDrag;
    body.setVelocity(read_.body->velocity);
  }
  return piece.self();
}

// What piece.addComponent<T>() does, with the type found once per cut; an unregistered type fails
// as dereferencing that call's empty handle would.
template <class T>
T& FragmentCutter::add(GameObject& piece, const ComponentTypeInfo* type) const {
  if (!type) throw EmptyRefError(typeid(T));
  return static_cast<T&>(*world_.addComponent(piece, *type));
}

}  // namespace sg
