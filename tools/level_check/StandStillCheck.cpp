/*
 * Notes where the dynamic bricks and bottles are, plays the level on without input, then compares.
 * Lost bottles are reported as a count, and displaced objects one by one unless they ride on a
 * kinematic body. The starting positions and the bottle count must be taken before the frames run.
 */
#include "tools/level_check/StandStillCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/physics/PhysicsWorld.h"
#include "tools/level_check/Box2DObjects.h"
#include "tools/level_solver/LevelRun.h"

namespace sg {

namespace {

struct Placed {
  Ref<GameObject> object;
  Vec2 at;
};

/// Objects resting on a kinematic body, or on something that does, through touching contacts.
std::set<const GameObject*> carried(b2World& world) {
  std::set<b2Body*> riding;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
    if (body->GetType() == b2_kinematicBody) riding.insert(body);
  // Contacts come in no useful order, so passes repeat until one adds nothing. If the brick on a
  // plank is met before the plank on its mover, the first pass adds the plank and the second the
  // brick.
  for (bool grew = true; grew;) {
    grew = false;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
      if (!contact->IsTouching()) continue;
      b2Body* a = contact->GetFixtureA()->GetBody();
      b2Body* b = contact->GetFixtureB()->GetBody();
      // Only dynamic bodies join. If the static ground could, everything standing on it would
      // count as riding too.
      if (b->GetType() == b2_dynamicBody && riding.count(a) && riding.insert(b).second) grew = true;
      if (a->GetType() == b2_dynamicBody && riding.count(b) && riding.insert(a).second) grew = true;
    }
  }
  std::set<const GameObject*> objects;
  for (b2Body* body : riding)
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
      objects.insert(&objectOf(*fixture));
  return objects;
}

bool isDynamic(const GameObject& object) {
  Ref<Rigidbody2D> body = object.getComponent<Rigidbody2D>();
  return body && body->bodyType == BodyType::Dynamic;
}

}  // namespace

std::vector<std::string> StandStillCheck::problems(LevelRun& run) {
  std::vector<Placed> watched;
  for (const char* tag : {"Brick", "Pig"})
    for (const Ref<GameObject>& object : Scene::findWithTag(tag))
      if (isDynamic(*object)) watched.push_back({object, object->position().xy()});
  std::size_t bottles = run.bottles().size();
  // Rounded, because the float quotient may fall just short of a whole number and a plain cast
  // would then lose a frame.
  run.frames(static_cast<int>(std::lround(Seconds / LevelRun::FrameTime)));

  std::vector<std::string> found;
  if (std::size_t left = run.bottles().size(); left < bottles)
    found.push_back(std::to_string(bottles - left) + " of " + std::to_string(bottles) +
                    " bottles broke before any shot");
  PhysicsWorld& physics = *dynamic_cast<PhysicsWorld*>(run.engine().physics());
  physics.synchronize();
  std::set<const GameObject*> riding = carried(physics.box2d());
  for (const Placed& p : watched) {
    // An object that no longer exists has no position to compare; bottles that broke are covered
    // by the count above.
    if (!p.object || riding.count(&p.object.get())) continue;
    float moved = (p.object->position().xy() - p.at).magnitude();
    if (moved <= Settling) continue;
    char line[256];
    std::snprintf(line, sizeof line, "%s moved %.2f m in the first %.0f s, before any shot", p.object->name().c_str(),
                  moved, Seconds);
    found.emplace_back(line);
  }
  return found;
}

}  // namespace sg
