// Keyframed animation: the clock runs here; AnimationPose turns it into what is drawn.

#include <cmath>

#include "game/platform/drawing.h"
#include "game/platform/time.h"

namespace sg {

void Animation::play() {
  playing = true;
  elapsed = 0;
}

void Animation::onEnable() {
  if (playAutomatically) play();
}

void Animation::update() {
  if (!playing) return;
  elapsed += Time::deltaTime();
  float length = keys.empty() ? 0 : keys.back().time;
  if (elapsed < length) return;
  if (loop && length > 0) {
    elapsed = std::fmod(elapsed, length);
  } else {
    elapsed = length;
    playing = false;
  }
}

}  // namespace sg
