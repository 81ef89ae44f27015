#pragma once
// An engine with the drawing components registered and helpers that build
// scenes in code: objects with components, a camera, a UI canvas.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RenderComponents.h"
#include "game/platform/drawing.h"

namespace sg {

class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() { registerRenderComponents(engine.registry()); }

  /// A new top-level object at `position` (metres, or reference pixels under a canvas).
  GameObject& object(const std::string& name, Vec2 position = {}) {
    GameObject& o = engine.world().create(name);
    o.setLocalPosition(position);
    return o;
  }
  template <class T>
  T& add(GameObject& o) {
    return *o.addComponent<T>().tryGet();
  }
  Camera& camera(Vec2 position, float size) {
    Camera& c = add<Camera>(object("Main Camera", position));
    c.orthographicSize = size;
    return c;
  }
  /// A canvas whose reference resolution is the screen's, so reference pixels are screen pixels.
  GameObject& canvas() {
    GameObject& o = object("Canvas");
    add<Canvas>(o).referenceResolution = {static_cast<float>(engine.screenWidth()),
                                          static_cast<float>(engine.screenHeight())};
    return o;
  }
  /// A UI element under `parent` anchored at its bottom-left corner, its own bottom-left at `at`.
  GameObject& element(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    GameObject& o = object(name, at);
    o.setParent(parent.self(), false);
    auto& rect = add<RectTransform>(o);
    rect.anchor = {0, 0};
    rect.pivot = {0, 0};
    rect.size = size;
    return o;
  }

  Engine engine;
};

}  // namespace sg
