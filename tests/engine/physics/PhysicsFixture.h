#pragma once
// An engine with the real PhysicsWorld, bodies built in code, and a component
// that records every contact and trigger report it hears.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/platform/log.h"
#include "game/platform/physics.h"

namespace sg {

/// Writes down the contact and trigger reports of its object; tests hook reactions in.
class ContactProbe : public Component {
 public:
  std::vector<Collision> collisions;
  std::vector<TriggerContact> triggers;
  std::function<void(const Collision&)> onCollision;
  void onCollisionEnter(const Collision& collision) override {
    collisions.push_back(collision);
    if (onCollision) onCollision(collision);
  }
  void onTriggerEnter(const TriggerContact& contact) override { triggers.push_back(contact); }
};

class PhysicsFixture : public ::testing::Test {
 public:
  static constexpr float kStep = Engine::kPhysicsStep;

  PhysicsFixture() {
    registerPhysicsComponents(engine.registry());
    engine.registry().add<ContactProbe>("ContactProbe");
    engine.setPhysics(std::make_unique<PhysicsWorld>());
  }

  /// Runs whole physics steps: one engine frame per step.
  void runSteps(int steps) {
    for (int i = 0; i < steps; ++i) engine.runFrame(kStep);
  }
  void runSeconds(float seconds) { runSteps(static_cast<int>(seconds / kStep + 0.5f)); }

  GameObject& object(const std::string& name, Vec2 position) {
    GameObject& o = engine.world().create(name);
    o.setPosition(position);
    return o;
  }
  Rigidbody2D& body(GameObject& o, BodyType type = BodyType::Dynamic) {
    Rigidbody2D& rigidbody = *o.addComponent<Rigidbody2D>();
    rigidbody.bodyType = type;
    return rigidbody;
  }
  CircleCollider2D& circle(GameObject& o, float radius) {
    CircleCollider2D& collider = *o.addComponent<CircleCollider2D>();
    collider.radius = radius;
    return collider;
  }
  BoxCollider2D& box(GameObject& o, Vec2 size) {
    BoxCollider2D& collider = *o.addComponent<BoxCollider2D>();
    collider.size = size;
    return collider;
  }
  PolygonCollider2D& polygon(GameObject& o, std::vector<Vec2> points) {
    PolygonCollider2D& collider = *o.addComponent<PolygonCollider2D>();
    collider.points = std::move(points);
    return collider;
  }
  ContactProbe& probe(GameObject& o) { return *o.addComponent<ContactProbe>(); }

  /// A static floor without a rigid body whose top is at y = 0, 40 m wide.
  GameObject& ground() {
    GameObject& g = object("ground", {0, -0.5f});
    box(g, {40, 1});
    return g;
  }
  /// A dynamic ball of `radius` at `position`.
  GameObject& ball(const std::string& name, Vec2 position, float radius = 0.5f) {
    GameObject& b = object(name, position);
    body(b);
    circle(b, radius);
    return b;
  }

  /// Log lines written since the fixture started that contain `text`.
  std::vector<std::string> logLinesWith(const std::string& text) const {
    std::vector<std::string> found;
    for (std::size_t i = logStart_; i < Log::lines().size(); ++i)
      if (Log::lines()[i].find(text) != std::string::npos) found.push_back(Log::lines()[i]);
    return found;
  }

  Engine engine;

 private:
  std::size_t logStart_ = Log::lines().size();
};

}  // namespace sg
