#pragma once
// One level played in this process as a player plays it: the real engine and game with a saved
// record of its own in memory, and pointer input given as input-script events while the level
// runs. The events are kept, so the run replays exactly through `slingshot --input`.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/platform/scene.h"

namespace sg {

class ScriptedInput;

class LevelRun {
 public:
  /// Seconds per frame, as `slingshot --headless` runs by default.
  static constexpr float FrameTime = 1.0f / 60.0f;

  /// Loads level `level` from `content` with `seed` on a screen of `width`×`height` pixels (the
  /// app's default size unless told); throws (SceneError, std::runtime_error) when the level
  /// cannot be loaded.
  LevelRun(const std::filesystem::path& content, int level, std::uint64_t seed, int width = 1280, int height = 720);
  ~LevelRun();
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  int level() const { return level_; }
  std::uint64_t seed() const { return seed_; }
  Engine& engine() { return *engine_; }
  /// The frame the next call of frames() runs first.
  long frame() const;
  void frames(int count);

  /// Gives the game input-script events (a JSON list, frames from frame() on) and keeps them.
  void act(const nlohmann::json& events);
  /// Every event given so far, as an input script's "events".
  const nlohmann::json& events() const { return events_; }

  // What a player sees.
  /// A bird waits in the slingshot, ready to be pulled.
  bool readyToShoot() const;
  bool winShown() const;
  bool lossShown() const;
  /// The stars the record holds for this level (0 when it holds none).
  int stars() const;
  std::vector<Ref<GameObject>> bottles() const;
  std::vector<Ref<GameObject>> birds() const;
  /// The point the slingshot's bands pull from: midway between their two fixed ends.
  Vec2 restPoint() const;
  /// The slingshot's object.
  Ref<GameObject> slingshot() const;
  /// The bird in the slingshot, or empty.
  Ref<GameObject> birdInSlingshot() const;

 private:
  int level_;
  std::uint64_t seed_;
  std::unique_ptr<Engine> engine_;
  ScriptedInput* input_ = nullptr;  // owned by the engine's input backend
  nlohmann::json events_ = nlohmann::json::array();
};

}  // namespace sg
