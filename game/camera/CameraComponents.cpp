/*
 * Lists the names under which the members of four camera components are reached through the
 * registry. Settings such as limits, sizes and smoothing times go in with field(), while state
 * that a component works out as it runs, such as the grabbed point or the followed ball, goes in
 * with runtime(). The functions belong to one struct because PanZoom, ParallaxScrolling and
 * ShotCamera name it as a friend, which lets it take pointers to their private members.
 */
#include "game/camera/CameraComponents.h"

#include "game/camera/PanZoom.h"
#include "game/camera/ParallaxScrolling.h"
#include "game/camera/ShotCamera.h"
#include "game/camera/ZoomInZoomOut.h"
#include "game/slingshot/SlingShot.h"

namespace sg {

// The four limits are private yet entered as settings, so they need the friendship as much as the
// runtime state does. The press flag is listed without its member's trailing underscore.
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

// Only the factor is a setting; start() fills the other two from the main camera.
void CameraComponents::parallaxScrolling(ComponentRegistry& registry) {
  registry.add<ParallaxScrolling>("ParallaxScrolling")
      .runtime("camera", &ParallaxScrolling::camera)
      .field("ParallaxFactor", &ParallaxScrolling::ParallaxFactor)
      .runtime("previousCameraTransform", &ParallaxScrolling::previousCameraTransform);
}

// The mode goes in by name through shotCameraModeNames(), and as runtime state. Members such as
// balls_ and camera_ are not listed, since start() looks them up.
void CameraComponents::shotCamera(ComponentRegistry& registry) {
  registry.add<ShotCamera>("ShotCamera")
      .field("slingshot", &ShotCamera::slingshot)
      .field("preferredSize", &ShotCamera::preferredSize)
      .field("wholeLevelSize", &ShotCamera::wholeLevelSize)
      .field("margin", &ShotCamera::margin)
      .field("overviewSeconds", &ShotCamera::overviewSeconds)
      .field("followSmoothing", &ShotCamera::followSmoothing)
      .field("glideSmoothing", &ShotCamera::glideSmoothing)
      .enumeration("mode", &ShotCamera::mode, shotCameraModeNames(), FieldUse::RuntimeOnly)
      .runtime("overviewLeft", &ShotCamera::overviewLeft)
      .runtime("intro", &ShotCamera::intro)
      .runtime("followed", &ShotCamera::followed)
      .runtime("pressStart", &ShotCamera::pressStart)
      .runtime("pressIsFree", &ShotCamera::pressIsFree)
      .runtime("lastAspect", &ShotCamera::lastAspect);
}

void registerCameraComponents(ComponentRegistry& registry) {
  CameraComponents::panZoom(registry);
  CameraComponents::zoomInZoomOut(registry);
  CameraComponents::parallaxScrolling(registry);
  CameraComponents::shotCamera(registry);
}

}  // namespace sg
