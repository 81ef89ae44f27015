// The physics components as scene files see them: type names and field lists.

#include "tests/engine/physics/PhysicsFixture.h"

namespace sg {
namespace {

class PhysicsComponentsTest : public PhysicsFixture {
 protected:
  // Lists the fields in registration order. The result of find() is dereferenced unchecked, so
  // `type` must be registered, which the fixture's constructor does for the physics components.
  std::vector<std::string> fieldNames(const std::string& type) {
    std::vector<std::string> names;
    for (const FieldInfo* f : engine.registry().fieldsOf(*engine.registry().find(type))) names.push_back(f->name);
    return names;
  }
};

TEST_F(PhysicsComponentsTest, EveryTypeIsMadeByNameWithItsSceneFields) {
  const std::vector<std::string> shared = {"isTrigger", "offset", "friction", "bounciness"};
  // Appends a collider's own field to a copy of the shared ones. The vectors are compared whole,
  // so a changed order fails as well as a missing or extra field.
  auto with = [&](const std::string& own) {
    auto names = shared;
    names.push_back(own);
    return names;
  };
  EXPECT_EQ(fieldNames("Rigidbody2D"), (std::vector<std::string>{"bodyType", "mass", "gravityScale", "linearDrag",
                                                                 "angularDrag", "fixedRotation"}));
  EXPECT_EQ(fieldNames("CircleCollider2D"), with("radius"));
  EXPECT_EQ(fieldNames("BoxCollider2D"), with("size"));
  EXPECT_EQ(fieldNames("PolygonCollider2D"), with("points"));

  GameObject& o = object("made by name", {0, 0});
  // refCast is true only if the name produced that very type. All four components go on one
  // object, so a body and several colliders must be able to live together.
  EXPECT_TRUE(refCast<Rigidbody2D>(o.addComponent("Rigidbody2D")));
  EXPECT_TRUE(refCast<CircleCollider2D>(o.addComponent("CircleCollider2D")));
  EXPECT_TRUE(refCast<BoxCollider2D>(o.addComponent("BoxCollider2D")));
  EXPECT_TRUE(refCast<PolygonCollider2D>(o.addComponent("PolygonCollider2D")));
}

}  // namespace
}  // namespace sg
