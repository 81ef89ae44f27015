/*
 * Turns a source object into the plain values a cut needs, leaving the object unchanged. The
 * collider gives the outline, kept whole or split into convex parts; the renderer or the given
 * material supplies the texture and its uv map; a body adds its motion settings and mass per area.
 * The outline is read first, because the sprite's size may fall back to its bounding box and the
 * mass is divided by the area of its parts.
 */
#include "engine/services/FragmentSource.h"

#include <stdexcept>

#include "engine/core/ObjectPath.h"
#include "engine/geometry/Box2DSafe.h"
#include "engine/geometry/ConvexDecomposition.h"
#include "engine/services/FragmentSpriteSize.h"
#include "game/platform/drawing.h"
#include "game/platform/physics.h"

namespace sg {

namespace {

// Being noreturn, it lets callers carry on without a null check: once outlineOf returns, the
// collider is set.
[[noreturn]] void refuse(const GameObject& source, const std::string& why) {
  throw std::invalid_argument("cannot cut '" + objectPath(source) + "' into fragments: " + why);
}

// A polygon collider wins when the source has both kinds. The offset is added so that the outline
// lies in the object's own frame: a box of size (2, 1) with offset (0, 1) runs from (-1, 0.5) to
// (1, 1.5).
geometry::Polygon outlineOf(const GameObject& source, const Collider2D*& collider) {
  std::vector<Vec2> points;
  if (auto polygon = source.getComponent<PolygonCollider2D>()) {
    points = polygon->points;
    collider = polygon.tryGet();
  } else if (auto box = source.getComponent<BoxCollider2D>()) {
    Vec2 h = box->size / 2;
    points = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    collider = box.tryGet();
  } else {
    refuse(source, "it has no PolygonCollider2D or BoxCollider2D");
  }
  geometry::Polygon outline;
  Vec2 offset = collider->offset;
  for (Vec2 p : points) outline.push_back({p.x + offset.x, p.y + offset.y});
  return outline;
}

Vec2 sizeOf(const std::string& sprite, const geometry::Polygon& outline) {
  if (auto size = FragmentSpriteSize::of(sprite)) return *size;
  // Without a readable picture file the texture is taken to span the outline.
  geometry::Box box = geometry::boundingBox(outline);
  return {box.max.x - box.min.x, box.max.y - box.min.y};
}

// A sprite renderer wins over a mesh. The mesh is dereferenced unchecked, so the caller must have
// found one of the two.
void readPicture(FragmentSource& read, const GameObject& source, const geometry::Polygon& outline) {
  if (auto sprite = source.getComponent<SpriteRenderer>()) {
    read.sprite = sprite->sprite;
    read.uvMap = FragmentUvMap::ofSprite(sizeOf(sprite->sprite, outline), sprite->flipX, sprite->flipY);
    read.color = sprite->color;
    read.sortingLayerName = sprite->sortingLayerName;
    read.sortingOrder = sprite->sortingOrder;
    return;
  }
  auto mesh = source.getComponent<MeshRenderer>();
  auto map = FragmentUvMap::ofMesh(mesh->vertices, mesh->uvs);
  if (!map) refuse(source, "its MeshRenderer has no vertices and uvs spanning an area");
  read.sprite = mesh->sprite;
  read.uvMap = *map;
  read.color = mesh->color;
  read.sortingLayerName = mesh->sortingLayerName;
  read.sortingOrder = mesh->sortingOrder;
}

}  // namespace

FragmentSource FragmentSource::read(const GameObject& source, const std::optional<FragmentMaterial>& material) {
  FragmentSource read;
  const Collider2D* collider = nullptr;
  geometry::Polygon outline = outlineOf(source, collider);
  // A box, or any outline that is already one Box2D-safe convex polygon, is its own single part.
  if (geometry::isBox2DSafe(outline)) {
    read.outlineParts.push_back(outline);
  } else {
    try {
      read.outlineParts = geometry::convexDecomposition(outline);
    } catch (const geometry::InvalidOutline& bad) {
      refuse(source, bad.what());
    }
  }
  read.friction = collider->friction;
  read.bounciness = collider->bounciness;
  if (source.getComponent<SpriteRenderer>() || source.getComponent<MeshRenderer>()) {
    readPicture(read, source, outline);
  } else if (material) {
    read.uvMap = FragmentUvMap::ofSprite(sizeOf(material->sprite, outline), false, false);
  } else {
    refuse(source, "it has no SpriteRenderer or MeshRenderer");
  }
  // Only the texture name is replaced here; a map already taken from a renderer stays as it was.
  if (material) read.sprite = material->sprite;
  if (Ref<Rigidbody2D> body = source.getComponent<Rigidbody2D>()) {
    // Areas are unscaled, like the outlines of the pieces: 6 kg over parts of 2 and 1 m² gives 2
    // kg/m², so a piece of 0.5 m² weighs 1 kg.
    double area = 0;
    for (const geometry::Polygon& part : read.outlineParts) area += geometry::area(part);
    read.body = Body{body->velocity(), static_cast<float>(body->mass / area), body->gravityScale, body->linearDrag,
                     body->angularDrag};
  }
  return read;
}

}  // namespace sg
