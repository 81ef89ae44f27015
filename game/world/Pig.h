#pragma once
// A bottle to be broken. It breaks in one way only: 0.35 s after it touches the ground it bursts
// into fragments. Hard knocks wear its health count, and once that has fallen 30 below where it
// started the bottle shows its hurt picture, when it has one. Two bottles that touch clink.

#include <string>

#include "game/platform/physics.h"
#include "game/platform/scene.h"
#include "game/platform/time.h"

namespace sg {

class Explodable;

class Pig : public Component {
 public:
  /// Seconds from touching the ground to the break.
  static constexpr float BreakDelay = 0.35f;
  /// How far Health falls before the hurt picture shows.
  static constexpr float HurtMargin = 30;

  Ref<Explodable> _explodable;
  std::string Bottlebreak;  ///< played when the bottle touches the ground
  std::string Bottleclink;  ///< played when it touches another bottle
  float Health = 150;
  std::string SpriteShownWhenHurt;  ///< none: the bottle keeps its picture
  float ChangeSpriteHealth = 0;     ///< Health at or below which the hurt picture shows

  /// A bottle always comes with an Explodable and an audio source; missing ones are added.
  void awake() override;
  void start() override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  /// Plays `clip` on the bottle's audio source while sound effects are on.
  void play(const std::string& clip);
  void wear(const Collision& collision);
  Routine BotBreak();
};

}  // namespace sg
