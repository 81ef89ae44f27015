#pragma once
// The engine's seams to the rooms that sit on outside libraries. engine/core
// knows only these interfaces; app/ and tests wire the real ones in.

#include <string>
#include <vector>

namespace sg {

class World;
class GameObject;
struct InputState;

/// Physics (engine/physics): one fixed step of the world, with contact reports delivered after it.
class PhysicsBackend {
 public:
  virtual ~PhysicsBackend() = default;
  /// Pushes changed transforms and fields into bodies, steps `seconds`, copies bodies to objects,
  /// then delivers contact and trigger reports.
  virtual void step(float seconds) = 0;
};

/// Drawing (engine/render): the world, the UI canvas and the immediate-mode layer for one frame.
/// The assets a loaded scene and its templates name, by kind (names as in scene files, sorted).
struct SceneAssets {
  std::vector<std::string> sprites, clips;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  /// After a scene load: gets the scene's pictures ready, so that no frame after the first waits for one.
  virtual void prepare(const SceneAssets&) {}
  /// Draws the frame; calls World::runOnGUI between the canvas and the immediate-mode layer.
  virtual void draw(World& world) = 0;
};

/// Sound (engine/audio): advances voices by real time.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void update(float realSeconds) = 0;
  /// While the game is held under the overlay (Engine), every voice stands still where it is.
  virtual void setHeld(bool) {}
  /// After a scene load: loads the scene's clips, so that no frame reads a sound file.
  virtual void prepare(const SceneAssets&) {}
};

/// Input (engine/input): fills this frame's input state (window events or a script).
class InputBackend {
 public:
  virtual ~InputBackend() = default;
  /// Called once at the start of frame `frame`; returns false when the user closed the window.
  virtual bool poll(long frame, InputState& state) = 0;
};

/// Something shown over the game that can hold it still (the advertising service's cards).
class OverlayBackend {
 public:
  virtual ~OverlayBackend() = default;
  /// Called once a frame after the game's moments (or in their place), with the frame's real length.
  virtual void update(float realSeconds) = 0;
  /// The object on screen that holds the game, or nullptr. While there is one, the game gets no
  /// start-up, physics, every-frame or timed moments, game time stands still, and only buttons
  /// under that object can be pressed.
  virtual const GameObject* holdingObject() const = 0;
};

/// Scenes (engine/scene): loads a scene by name into the world, and instantiates templates.
class SceneBackend {
 public:
  virtual ~SceneBackend() = default;
  /// The scene names in build order (index.json).
  virtual const std::vector<std::string>& sceneNames() const = 0;
  /// Reads and checks scene `name` whole; only then replaces the world's objects (World::clearForLoad)
  /// with the scene's.
  /// Throws SceneError on bad input, leaving the world unchanged.
  virtual void load(World& world, const std::string& name) = 0;
  /// A new instance of a resource template, or nullptr when there is none by that name.
  virtual class GameObject* instantiate(World& world, const std::string& templateName) = 0;
  /// The file of scene `name` as messages name it ("content/scenes/3.json").
  virtual std::string fileOf(const std::string& name) const = 0;
  /// The assets that the last loaded scene and its templates name.
  virtual SceneAssets assetsOfLastLoad() const { return {}; }
};

}  // namespace sg
