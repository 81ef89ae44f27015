#include "game/world/Pig.h"

#include "game/menus/SoundSetting.h"
#include "game/platform/audio.h"
#include "game/platform/drawing.h"
#include "game/world/ContactWear.h"
#include "game/world/DustCloud.h"
#include "game/world/Explodable.h"
#include "game/world/WorldTags.h"

namespace sg {

void Pig::awake() {
  if (!getComponent<Explodable>()) gameObject().addComponent<Explodable>();
  if (!getComponent<AudioSource>()) gameObject().addComponent<AudioSource>();
}

void Pig::start() {
  _explodable = getComponent<Explodable>();
  ChangeSpriteHealth = Health - HurtMargin;
}

void Pig::onCollisionEnter(const Collision& collision) {
  DustCloud::impact(collision);
  wear(collision);
  const std::string& tag = collision.other->tag();
  if (tag == WorldTags::Ground) {
    play(Bottlebreak);
    startRoutine(*this, BotBreak());
  } else if (tag == WorldTags::Pig) {
    play(Bottleclink);
  }
}

void Pig::play(const std::string& clip) {
  if (!SoundSetting::on()) return;
  Ref<AudioSource> audio = getComponent<AudioSource>();
  audio->clip = clip;
  audio->play();
}

void Pig::wear(const Collision& collision) {
  Health -= ContactWear::damage(collision);
  Ref<SpriteRenderer> picture = getComponent<SpriteRenderer>();
  if (Health <= ChangeSpriteHealth && !SpriteShownWhenHurt.empty() && picture) picture->sprite = SpriteShownWhenHurt;
}

Routine Pig::BotBreak() {
  co_await WaitSeconds{BreakDelay};
  // A bottle that bounced starts a routine per touch; when two come due in one frame the first
  // has already replaced the bottle by its fragments (and taken it out of play).
  if (!gameObject().activeInHierarchy()) co_return;
  _explodable->explode();
  _explodable->doExplosion(gameObject().position());
}

}  // namespace sg
