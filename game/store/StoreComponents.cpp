/*
 * Describes StorePanel to the component registry by tying string names to its members: plain
 * fields, two sprite names marked as assets, and the two methods registered as operations. A
 * renamed member keeps its string name unless that is changed too.
 */
#include "game/store/StoreComponents.h"

#include "game/store/StorePanel.h"

namespace sg {

void registerStoreComponents(ComponentRegistry& registry) {
  registry.add<StorePanel>("StorePanel")
      .field("BallContener", &StorePanel::BallContener)
      .asset("rightSign_Image", &StorePanel::rightSign_Image, AssetKind::Sprite)
      .asset("VideoSign_Image", &StorePanel::VideoSign_Image, AssetKind::Sprite)
      .field("ballnum", &StorePanel::ballnum)
      .field("newselect", &StorePanel::newselect)
      .field("oldselect", &StorePanel::oldselect)
      .field("AdBallRewarded", &StorePanel::AdBallRewarded)
      .operation("OnSelectBall", &StorePanel::OnSelectBall)
      .operation("BallUnlocked", &StorePanel::BallUnlocked);
}

}  // namespace sg
