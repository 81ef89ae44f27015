#pragma once
// An engine with real physics and the drawing components, and bricks built in code to cut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/geometry/Polygon.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "game/platform/drawing.h"
#include "game/platform/fragments.h"
#include "game/platform/physics.h"

namespace sg {

class FragmentFixture : public ::testing::Test {
 protected:
  FragmentFixture() {
    registerPhysicsComponents(engine.registry());
    registerRenderComponents(engine.registry());
    engine.setPhysics(std::make_unique<PhysicsWorld>());
  }

  /// A dynamic brick showing `sprite` with a box collider of `size` metres.
  GameObject& brick(const std::string& name, Vec2 size, const std::string& sprite = "bricks/wood_long") {
    GameObject& o = engine.world().create(name);
    o.addComponent<Rigidbody2D>();
    o.addComponent<BoxCollider2D>()->size = size;
    o.addComponent<SpriteRenderer>()->sprite = sprite;
    return o;
  }

  /// A piece's collider outline in world metres.
  static geometry::Polygon worldOutline(const GameObject& piece) {
    geometry::Polygon outline;
    for (Vec2 p : piece.getComponent<PolygonCollider2D>()->points.get()) {
      Vec2 w = piece.transformPoint(p);
      outline.push_back({w.x, w.y});
    }
    return outline;
  }
  static std::vector<geometry::Polygon> worldOutlines(const std::vector<Ref<GameObject>>& pieces) {
    std::vector<geometry::Polygon> outlines;
    for (const auto& piece : pieces) outlines.push_back(worldOutline(*piece));
    return outlines;
  }
  /// The box collider of `source` in world metres.
  static geometry::Polygon worldBox(const GameObject& source) {
    Vec2 h = source.getComponent<BoxCollider2D>()->size / 2;
    geometry::Polygon box;
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
      Vec2 w = source.transformPoint(corner);
      box.push_back({w.x, w.y});
    }
    return box;
  }

  Engine engine;
};

}  // namespace sg
