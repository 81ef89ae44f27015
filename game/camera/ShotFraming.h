#pragma once
// The views the shot camera glides between, worked out from the level's content on a screen of a
// given shape: the whole level, the slingshot with its queue of balls, and a ball in flight with
// the structures it flies at. Every view stands on the bottom of the level's content, so that the
// extra height of a tall screen goes to the sky, and never shows less than the preferred size.

#include <optional>

#include "game/camera/WorldRect.h"

namespace sg {

struct ShotFraming {
  /// The sizes below are for screens this wide or wider; a narrower screen keeps their width.
  static constexpr float ReferenceAspect = 16.0f / 9.0f;

  WorldRect level;                   ///< everything the level shows: slingshot, balls, bricks and bottles
  WorldRect slingshot;               ///< the slingshot and the balls still waiting
  std::optional<WorldRect> targets;  ///< the bricks and bottles still standing
  bool ballsWaiting = false;         ///< a ball is still to be thrown
  float aspect = 16.0f / 9.0f;
  float preferredSize = 6;   ///< the size at the slingshot when the level does not need more
  float wholeLevelSize = 8;  ///< up to this size the slingshot's view is the whole level

  /// The smallest view no closer than the preferred size that shows the whole level.
  CameraView whole() const;
  /// The whole level when it fits within wholeLevelSize; else the slingshot and its queue at the
  /// preferred size, with as much of the level as fits.
  CameraView atSlingshot() const;
  /// `ball` (a rectangle round the ball and where it is heading) and, as far as `largestSize`
  /// allows, `targets`.
  CameraView following(const WorldRect& ball, const std::optional<WorldRect>& targets, float largestSize) const;

 private:
  /// `size` on a reference screen as a size on this one: the same height, or the same width on a narrower one.
  float onThisScreen(float size) const;
  /// The smallest size that shows `rect` whole, and at least `atLeast`.
  float sizeToShow(const WorldRect& rect, float atLeast) const;
  /// A view of `size` that shows `must` whole, is centred on `prefer` where it can be, and stands on
  /// the level's bottom unless `must` reaches above its top.
  CameraView placed(float size, const WorldRect& must, const WorldRect& prefer) const;
};

}  // namespace sg
