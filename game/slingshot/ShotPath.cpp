#include "game/slingshot/ShotPath.h"

#include "game/platform/drawing.h"
#include "game/slingshot/SlingShot.h"

namespace sg {

void ShotPath::start() {
  slingshot->BirdThrown.unsubscribe(*this, &ShotPath::onBirdThrown);
  slingshot->BirdThrown.subscribe(*this, &ShotPath::onBirdThrown);
}

void ShotPath::onDestroy() {
  if (slingshot) slingshot->BirdThrown.unsubscribe(*this, &ShotPath::onBirdThrown);
}

void ShotPath::onBirdThrown(SlingShot& sender, const EventArgs&) {
  getComponent<ParticleRenderer>()->clear();
  dots_ = 0;
  ball_ = sender.BirdToThrow;
  layDot(ball_->position().xy());
}

void ShotPath::update() {
  if (!ball_) return;
  Vec2 at = ball_->position().xy();
  // A fast frame may cover several spacings: lay every dot it passed, along the straight line.
  for (Vec2 ahead = at - lastDot_; ahead.magnitude() >= dotSpacing && ball_; ahead = at - lastDot_)
    layDot(lastDot_ + ahead * (dotSpacing / ahead.magnitude()));
}

void ShotPath::layDot(Vec2 at) {
  Ref<ParticleRenderer> dots = getComponent<ParticleRenderer>();
  if (dots_ >= dots->capacity) {
    ball_ = {};  // the pool is full: the path ends here rather than eat its own start
    return;
  }
  dots->emit(at, 1, dots_ % 2 == 0 ? 1.0f : SmallDot);
  lastDot_ = at;
  ++dots_;
}

}  // namespace sg
