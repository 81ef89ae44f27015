/*
 * Binds the names of the destructible world's components and their members to the C++ types behind
 * them. One public function passes the registry through four file-local helpers, each adding one
 * group of types. A type with a registered base names it through inherits, and that base is added
 * earlier in the same helper, so the helpers don't lean on each other for inheritance.
 */
#include "game/world/WorldComponents.h"

#include "game/world/Brick.h"
#include "game/world/BrickBreak.h"
#include "game/world/BrickRotate.h"
#include "game/world/BrickStand.h"
#include "game/world/Destroyer.h"
#include "game/world/DustCloud.h"
#include "game/world/Explodable.h"
#include "game/world/ExplodableFragments.h"
#include "game/world/FragmentHolder.h"
#include "game/world/MovingPlatform.h"
#include "game/world/Pig.h"
#include "game/world/PigMove.h"

namespace sg {

namespace {

void registerFragmentation(ComponentRegistry& registry) {
  // The enumeration names carry no numbers, so their order has to follow ShatterType: Triangle is
  // 0 and Voronoi is 1. A new cut needs its name at the matching place.
  registry.add<Explodable>("Explodable")
      .field("allowRuntimeFragmentation", &Explodable::allowRuntimeFragmentation)
      .field("extraPoints", &Explodable::extraPoints)
      .field("subshatterSteps", &Explodable::subshatterSteps)
      .field("fragmentLayer", &Explodable::fragmentLayer)
      .field("sortingLayerName", &Explodable::sortingLayerName)
      .field("orderInLayer", &Explodable::orderInLayer)
      .enumeration("shatterType", &Explodable::shatterType, {"Triangle", "Voronoi"})
      .field("fragments", &Explodable::fragments)
      .field("polygons", &Explodable::polygons);
  registry.add<ExplodableAddon>("ExplodableAddon").runtime("explodable", &ExplodableAddon::explodable);
  registry.add<ExplodableFragments>("ExplodableFragments").inherits<ExplodableAddon>();
  registry.add<FragmentHolder>("FragmentHolder");
}

void registerBricks(ComponentRegistry& registry) {
  registry.add<Brick>("Brick").field("Health", &Brick::Health);
  registry.add<BrickStand>("BrickStand").inherits<Brick>();
  registry.add<BrickRotate>("BrickRotate").inherits<Brick>().field("rotSpeed", &BrickRotate::rotSpeed);
  // BrickBreak names no base, so it binds its own Health member, and a change to the Brick entry
  // does not reach it.
  registry.add<BrickBreak>("BrickBreak")
      .field("Health", &BrickBreak::Health)
      .runtime("_explodable", &BrickBreak::_explodable);
}

void registerTargets(ComponentRegistry& registry) {
  registry.add<Pig>("Pig")
      .runtime("_explodable", &Pig::_explodable)
      .asset("Bottlebreak", &Pig::Bottlebreak, AssetKind::Audio)
      .asset("Bottleclink", &Pig::Bottleclink, AssetKind::Audio)
      .field("Health", &Pig::Health)
      .asset("SpriteShownWhenHurt", &Pig::SpriteShownWhenHurt, AssetKind::Sprite)
      .runtime("ChangeSpriteHealth", &Pig::ChangeSpriteHealth);
  // body goes through runtime rather than field: PigMove::start overwrites it with the object's
  // own Rigidbody2D, so a value set before then would be lost. redBottle is an ordinary field
  // because the level supplies it.
  registry.add<PigMove>("PigMove")
      .inherits<Pig>()
      .runtime("body", &PigMove::body)
      .field("redBottle", &PigMove::redBottle);
}

void registerScenery(ComponentRegistry& registry) {
  registry.add<Destroyer>("Destroyer");
  registry.add<DustCloud>("DustCloud")
      .field("hardImpactSpeed", &DustCloud::hardImpactSpeed)
      .field("fullImpactSpeed", &DustCloud::fullImpactSpeed)
      .field("impactParticles", &DustCloud::impactParticles)
      .field("breakParticles", &DustCloud::breakParticles)
      .field("breakScale", &DustCloud::breakScale);
  // The three positions are runtime members, while the speed and the two transforms are fields.
  registry.add<MovingPlatform>("MovingPlatform")
      .runtime("posA", &MovingPlatform::posA)
      .runtime("posB", &MovingPlatform::posB)
      .runtime("nexpos", &MovingPlatform::nexpos)
      .field("speed", &MovingPlatform::speed)
      .field("childTransform", &MovingPlatform::childTransform)
      .field("transformB", &MovingPlatform::transformB);
}

}  // namespace

void registerWorldComponents(ComponentRegistry& registry) {
  registerFragmentation(registry);
  registerBricks(registry);
  registerTargets(registry);
  registerScenery(registry);
}

}  // namespace sg
