// The order world renderers draw in: sorting layer, then order in layer, then creation.

#include <gtest/gtest.h>

#include "engine/render/WorldDrawList.h"
#include "tests/engine/render/RenderFixture.h"

namespace sg {
namespace {

// Creates named renderers, collects them into a WorldDrawList and compares the names in draw
// order, back to front. Since renderer makes its object on the spot, the order of calls in a test
// is the creation order that settles ties.
class SortingTest : public RenderFixture {
 protected:
  template <class T>
  T& renderer(const std::string& name, const std::string& layer, int order) {
    T& r = add<T>(object(name));
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    return r;
  }
  // The list holds pointers to several renderer types, so a visitor reads the object's name from
  // whichever type is present.
  std::vector<std::string> drawOrder() {
    WorldDrawList list;
    list.collect(engine.world());
    std::vector<std::string> names;
    for (const auto& r : list.renderers())
      names.push_back(std::visit([](auto* c) { return c->gameObject().name(); }, r));
    return names;
  }
};

TEST(SortingLayers, RunBackToFront) {
  EXPECT_EQ(sortingLayers(), (std::vector<std::string>{"Background", "Default", "Foreground", "UI"}));
}

TEST_F(SortingTest, LayerThenOrderThenCreation) {
  // The layer outweighs the order: -5 on Foreground still draws after 9 on Background.
  renderer<SpriteRenderer>("front", "Foreground", -5);
  renderer<LineRenderer>("default 2", "Default", 2);
  renderer<SpriteRenderer>("back", "Background", 9);
  renderer<MeshRenderer>("default 1 first", "Default", 1);
  // Made between the two sprites of order 1, it must land between them, which shows that ties are
  // settled across renderer types.
  renderer<TrailRenderer>("unknown layer", "Nowhere", 1);  // draws on Default
  renderer<SpriteRenderer>("default 1 last", "Default", 1);
  EXPECT_EQ(drawOrder(), (std::vector<std::string>{"back", "default 1 first", "unknown layer", "default 1 last",
                                                   "default 2", "front"}));
}

TEST_F(SortingTest, DisabledAndInactiveRenderersAreLeftOut) {
  renderer<SpriteRenderer>("disabled", "Default", 0).setEnabled(false);
  GameObject& parent = object("inactive parent");
  parent.setActive(false);
  // The renderer itself stays enabled; its inactive parent is what leaves it out.
  renderer<SpriteRenderer>("under inactive", "Default", 0).gameObject().setParent(parent.self());
  renderer<SpriteRenderer>("shown", "Default", 0);
  EXPECT_EQ(drawOrder(), (std::vector<std::string>{"shown"}));
}

}  // namespace
}  // namespace sg
