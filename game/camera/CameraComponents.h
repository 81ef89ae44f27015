#pragma once

#include "game/platform/scene.h"

namespace sg {

/// The registrations of the camera's components; a friend of those whose hidden fields it lists.
struct CameraComponents {
  static void panZoom(ComponentRegistry& registry);
  static void zoomInZoomOut(ComponentRegistry& registry);
  static void parallaxScrolling(ComponentRegistry& registry);
  static void shotCamera(ComponentRegistry& registry);
};

/// Registers the camera and backdrop components (pan and zoom, pinch zoom, parallax, the shot camera) with their
/// scene-file fields; called from registerGameComponents.
void registerCameraComponents(ComponentRegistry& registry);

}  // namespace sg
