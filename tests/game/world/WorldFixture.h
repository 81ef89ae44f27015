/*
 * Gives each test its own engine over a content folder written moments earlier, and lets the test
 * move time by hand. The constructor writes the files, registers the component types, installs
 * physics, audio, scenes and preferences, and only then loads the single scene. A test places
 * objects through the builders, advances with the frame helpers, and reads the outcome from the
 * world or from the log lines added since its fixture was made. The destructor deletes the folder,
 * content and save alike.
 */
#pragma once
// A headless engine with real physics, silent sound and the world's components, on a small
// content folder of its own (an "EmptyObj" template, two clips, the game's sprites), and builders for the
// bricks, bottles, birds and ground that the world tests arrange in code.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/SceneLibrary.h"
#include "game/platform/audio.h"
#include "game/platform/drawing.h"
#include "game/platform/log.h"
#include "game/platform/physics.h"
#include "game/platform/prefs.h"
#include "game/world/Explodable.h"
#include "game/world/WorldComponents.h"

namespace sg {

class WorldFixture : public ::testing::Test {
 protected:
  static constexpr float FrameTime = 1.0f / 60.0f;
  static constexpr const char* BreakClip = "audio/bottle_break";
  static constexpr const char* ClinkClip = "audio/bottle_clink";

  WorldFixture() {
    // Comes first because the audio system and the scene library are handed this folder, and
    // loading the scene needs its file on disk.
    writeContent();
    registerPhysicsComponents(engine.registry());
    registerRenderComponents(engine.registry());
    registerAudioComponents(engine.registry());
    registerWorldComponents(engine.registry());
    engine.setPhysics(std::make_unique<PhysicsWorld>());
    engine.setAudio(AudioSystem::create(false, content()));
    engine.setScenes(std::make_unique<SceneLibrary>(content(), engine.registry()));
    engine.setPrefs(PrefsStore::open(tempDir / "save", [](const std::string&) {}));
    engine.loadSceneNow("world");
    Prefs::setInt("Sound", 1);
  }
  ~WorldFixture() override { std::filesystem::remove_all(tempDir); }

  std::filesystem::path content() const { return tempDir / "content"; }

  void frames(int count, float frameTime = FrameTime) {
    for (int i = 0; i < count; ++i) engine.runFrame(frameTime);
  }
  void seconds(float seconds, float frameTime = FrameTime) {
    // Adding 0.5 before the cut rounds to the nearest whole frame. Half a second at 1/60 s is 30
    // frames even if the division gives 29.99999, and 0.02 s (1.2 frames) runs one.
    frames(static_cast<int>(seconds / frameTime + 0.5f), frameTime);
  }
  /// Runs frames until `done` holds, at most `limit`; returns whether it came true.
  template <class Done>
  bool frameUntil(Done done, int limit = 600, float frameTime = FrameTime) {
    // The condition is asked before each frame, so one that already holds costs no frame. The call
    // after the loop catches a change made by the last frame allowed. When the loop stops early,
    // `done` runs twice in a row, so it must have no side effects.
    for (int i = 0; i < limit && !done(); ++i) engine.runFrame(frameTime);
    return done();
  }

  GameObject& object(const std::string& name, Vec2 position, const std::string& tag = "Untagged") {
    GameObject& o = engine.world().create(name);
    o.setPosition(position);
    o.setTag(tag);
    return o;
  }
  /// Static scenery tagged "Ground" whose top is at y = 0.
  GameObject& ground() {
    // The box is 1 high around its centre, so a centre at -0.5 puts the top at 0; a new height
    // needs a new centre. It spans x from -20 to 20.
    GameObject& g = object("Ground", {0, -0.5f}, "Ground");
    g.addComponent<BoxCollider2D>()->size = {40, 1};
    return g;
  }
  /// A dynamic body with a box collider and a sprite, carrying component `Kind`.
  template <class Kind>
  Kind& block(const std::string& name, Vec2 position, Vec2 size, const std::string& tag,
              const std::string& sprite = "bricks/wood_long") {
    GameObject& o = object(name, position, tag);
    o.addComponent<Rigidbody2D>();
    o.addComponent<BoxCollider2D>()->size = size;
    o.addComponent<SpriteRenderer>()->sprite = sprite;
    // Added last, so `Kind` joins an object that already has its body, collider and sprite.
    return *o.addComponent<Kind>();
  }
  /// A ball tagged "Bird" moving at `velocity`.
  GameObject& bird(Vec2 position, Vec2 velocity = {}, float mass = 1) {
    GameObject& b = object("redBird1", position, "Bird");
    Rigidbody2D& body = *b.addComponent<Rigidbody2D>();
    body.mass = mass;
    body.setVelocity(velocity);
    b.addComponent<CircleCollider2D>()->radius = 0.25f;
    return b;
  }
  /// A contact as `self` would hear it from `other`, for driving contact handlers directly.
  static Collision contactWith(GameObject& other, GameObject& self) {
    // The last two members stay value-initialised, so a handler that reads them gets defaults and
    // not data from a real contact.
    return {other.self(), other.getComponent<Collider2D>(), self.getComponent<Collider2D>(), {}, {}};
  }

  std::vector<std::string> logLinesWith(const std::string& text) const {
    std::vector<std::string> found;
    // The log outlives a single test, so the search starts where this fixture found its end;
    // otherwise lines from earlier tests would match.
    for (std::size_t i = logStart_; i < Log::lines().size(); ++i)
      if (Log::lines()[i].find(text) != std::string::npos) found.push_back(Log::lines()[i]);
    return found;
  }
  /// Live objects named `name`.
  int countNamed(const std::string& name) {
    int count = 0;
    // An object counts only if the name matches and its handle still tests true, which leaves out
    // one that is listed but already destroyed.
    for (GameObject* o : engine.world().objects()) count += o->name() == name && o->self() ? 1 : 0;
    return count;
  }

  // The process id separates test programs running at once, and the counter separates the fixtures
  // within one: the third in process 4321 ends in "4321-2".
  std::filesystem::path tempDir = std::filesystem::temp_directory_path() /
                                  ("slingshot-world-" + std::to_string(::getpid()) + "-" + std::to_string(nextRun()++));
  Engine engine;

 private:
  // Returns a reference so that the caller's increment lasts from one fixture to the next.
  static int& nextRun() {
    static int run = 0;
    return run;
  }
  static void write(const std::filesystem::path& file, const std::string& bytes) {
    // An ofstream does not create missing folders, so the parent is made first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string littleEndian(std::uint32_t value, int bytes) {
    std::string out;
    // Lowest byte first, as WAV requires: 8000 is 0x1F40, so four bytes come out as 40 1F 00 00.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
  }
  /// A silent 8-bit mono WAV lasting one second.
  static std::string oneSecondWav() {
    constexpr std::uint32_t Rate = 8000;
    // PCM, one channel, sample rate, bytes per second, bytes per sample block, bits per sample.
    // The fields add up to the 16 bytes announced before them, and at one byte per sample both
    // rates are equal.
    std::string format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(Rate, 4) + littleEndian(Rate, 4) +
                         littleEndian(1, 2) + littleEndian(8, 2);
    // Samples of 8 bits are unsigned in a WAV, so silence is the midpoint 0x80, not zero.
    std::string body =
        "WAVEfmt " + littleEndian(16, 4) + format + "data" + littleEndian(Rate, 4) + std::string(Rate, '\x80');
    // The size counts what follows it: 8 + 4 + 16 + 4 + 4 + 8000 = 8036 bytes.
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
  }
  void writeContent() const {
    write(content() / "scenes/index.json", R"({"scenes": ["world"]})");
    write(content() / "scenes/world.json", R"({"resources": {"EmptyObj": "templates/empty.json"}, "objects": []})");
    write(content() / "templates/empty.json", R"({"name": "EmptyObj"})");
    write(content() / (std::string(BreakClip) + ".wav"), oneSecondWav());
    write(content() / (std::string(ClinkClip) + ".wav"), oneSecondWav());
    // Must follow the writes: copy creates "sprites" itself but not the content folder above it.
    std::filesystem::copy(std::filesystem::path(SLINGSHOT_CONTENT_DIR) / "sprites", content() / "sprites",
                          std::filesystem::copy_options::recursive);
  }

  // Members are initialised in order, so this is read after the engine is built but before the
  // constructor's body; lines logged while the scene loads count as this test's.
  std::size_t logStart_ = Log::lines().size();
};

}  // namespace sg
