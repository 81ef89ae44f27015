// The main camera and its conversions between screen pixels and world metres.

#include "engine/core/Engine.h"
#include "engine/render/MainCamera.h"
#include "engine/render/ScreenMapping.h"

namespace sg {

Camera* findMainCamera(const World& world) { return world.firstActiveAndEnabled<Camera>(); }

// Searches anew on each call, so a switch of cameras takes effect at once; nullptr when none is
// active and enabled.
Camera* Camera::mainNow() { return findMainCamera(Engine::current().world()); }

Ref<Camera> Camera::main() {
  Camera* camera = mainNow();
  return camera ? camera->self<Camera>() : Ref<Camera>();
}

// The mapping handles only x and y, for the screen size at the moment of the call; z comes back
// unchanged, here and in worldToScreenPoint.
Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  Vec2 world = ScreenMapping::of(*this, Screen::width(), Screen::height()).toWorld(screen.xy());
  return {world.x, world.y, screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  Vec2 screen = ScreenMapping::of(*this, Screen::width(), Screen::height()).toScreen(world.xy());
  return {screen.x, screen.y, world.z};
}

namespace Screen {
int width() { return Engine::current().screenWidth(); }
int height() { return Engine::current().screenHeight(); }
}  // namespace Screen

}  // namespace sg
