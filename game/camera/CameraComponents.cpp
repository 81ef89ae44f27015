#include "game/camera/CameraComponents.h"

#include "game/camera/PanZoom.h"
#include "game/camera/ParallaxScrolling.h"
#include "game/camera/ZoomInZoomOut.h"

namespace sg {

void CameraComponents::panZoom(ComponentRegistry& registry) {
  registry.add<PanZoom>("PanZoom")
      .runtime("touchStart", &PanZoom::touchStart)
      .field("zoomOutMin", &PanZoom::zoomOutMin)
      .field("zoomOutMax", &PanZoom::zoomOutMax)
      .field("leftlimit", &PanZoom::leftlimit)
      .field("rightlimit", &PanZoom::rightlimit)
      .field("bottomlimit", &PanZoom::bottomlimit)
      .field("toplimit", &PanZoom::toplimit)
      .runtime("pressTakenElsewhere", &PanZoom::pressTakenElsewhere_);
}

void CameraComponents::zoomInZoomOut(ComponentRegistry& registry) {
  registry.add<ZoomInZoomOut>("ZoomInZoomOut")
      .runtime("mainCamera", &ZoomInZoomOut::mainCamera)
      .runtime("touchesPrevPosDifference", &ZoomInZoomOut::touchesPrevPosDifference)
      .runtime("touchesCurPosDifference", &ZoomInZoomOut::touchesCurPosDifference)
      .runtime("zoomModifier", &ZoomInZoomOut::zoomModifier)
      .runtime("firstTouchPrevPos", &ZoomInZoomOut::firstTouchPrevPos)
      .runtime("secondTouchPrevPos", &ZoomInZoomOut::secondTouchPrevPos)
      .field("zoomModifierSpeed", &ZoomInZoomOut::zoomModifierSpeed)
      .field("text", &ZoomInZoomOut::text);
}

void CameraComponents::parallaxScrolling(ComponentRegistry& registry) {
  registry.add<ParallaxScrolling>("ParallaxScrolling")
      .runtime("camera", &ParallaxScrolling::camera)
      .field("ParallaxFactor", &ParallaxScrolling::ParallaxFactor)
      .runtime("previousCameraTransform", &ParallaxScrolling::previousCameraTransform);
}

void registerCameraComponents(ComponentRegistry& registry) {
  CameraComponents::panZoom(registry);
  CameraComponents::zoomInZoomOut(registry);
  CameraComponents::parallaxScrolling(registry);
}

}  // namespace sg
