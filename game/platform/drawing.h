#pragma once
// What the player sees: the camera, world renderers, the UI canvas and the
// immediate-mode layer. Components here are plain data that the renderer in
// engine/render reads each frame; a headless run keeps them without drawing.
// World units are metres; pixels appear only in screen conversions and the UI.
// Sprites are asset names ("balls/ball0"); a sprite's world size is its pixel
// size at 100 pixels per metre.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/platform/scene.h"

namespace sg {

/// Sorting layers from back to front; a renderer on an unknown layer draws on "Default".
const std::vector<std::string>& sortingLayers();

class SpriteRenderer : public Component {
 public:
  std::string sprite;
  std::string sortingLayerName = "Default";
  std::int32_t sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  Color color;
};

class LineRenderer : public Component {
 public:
  std::vector<Vec3> positions;  ///< world points
  float width = 0.1f;
  Color color;
  float startGap = 0;  ///< metres along the line left undrawn at its start (a line leaving a ball's rim)
  std::string sortingLayerName = "Default";
  std::int32_t sortingOrder = 0;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void setPositionCount(int count) { positions.resize(count > 0 ? count : 0); }
  void setPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) positions[index] = p;
  }
};

/// A fading strip behind a moving object.
class TrailRenderer : public Component {
 public:
  float time = 0.5f;   ///< seconds a point stays visible
  float width = 0.2f;  ///< metres at the head; narrows to 0 at the tail
  Color color;
  std::string sortingLayerName = "Default";
  std::int32_t sortingOrder = 0;
  /// Forgets the points laid so far.
  void clear() { points.clear(); }

  struct Point {
    Vec2 position;
    float born;
  };
  std::vector<Point> points;  ///< runtime: laid by the renderer every frame
};

/// A small pool of sprites for effects: puffs that spread, grow and fade (dust), or marks that stay
/// until cleared (the dots of a shot's path). Particles live in world coordinates, whatever the
/// renderer's object does. They are pictures only, with no body, and their scatter comes from the
/// renderer's own generator, never the engine's seeded one, so effects change nothing in a run. A
/// particle's motion follows from its age in game time: a pause holds it.
class ParticleRenderer : public Component {
 public:
  struct Particle {
    Vec2 origin;         ///< metres
    Vec2 velocity;       ///< metres per second at emission
    float born = 0;      ///< game time of emission, seconds
    float scale = 1;     ///< this particle's size against the renderer's
    float rotation = 0;  ///< degrees at emission
    float spin = 0;      ///< degrees per second
    bool live = false;
  };
  /// Where and how a particle is drawn at some moment.
  struct Pose {
    Vec2 position;
    float scale = 1;
    float rotation = 0;
    float alpha = 1;
  };

  std::string sprite;
  std::string sortingLayerName = "Default";
  std::int32_t sortingOrder = 0;
  Color color;
  std::int32_t capacity = 32;  ///< the pool; with every slot taken, a new particle replaces the oldest
  float lifetime = 1;          ///< game seconds a particle lives; 0 keeps it until clear()
  float speed = 0;             ///< metres per second at emission, each particle between half and all of it
  float drag = 0;              ///< per second: how fast the spread slows down
  Vec2 acceleration;           ///< metres per second², the same for every particle (a slow rise for dust)
  float startScale = 1;        ///< the sprite's scale at emission ...
  float endScale = 1;          ///< ... and at the end of a particle's life
  float scaleSpread = 0;       ///< each particle's size is off by up to this fraction, either way
  float fadeFrom = 1;          ///< the part of its life after which a particle fades out; 1: it never fades
  float spin = 0;              ///< degrees per second at most, either way

  /// Emits `count` particles at `position` (world metres), `scale` times the usual size, at the
  /// current game time. Game code may call it from any moment, contact reports included.
  void emit(Vec2 position, int count = 1, float scale = 1);
  /// Removes every particle.
  void clear();
  /// The particles alive at the current game time.
  int liveCount() const;
  /// `particle`'s pose at game time `now`, or nothing once it has lived out its lifetime.
  std::optional<Pose> poseAt(const Particle& particle, float now) const;
  /// The pool, for the renderer.
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  float scatter();  // 0..1

  std::vector<Particle> particles_;
  std::size_t next_ = 0;
  std::uint32_t scatterState_ = 0x2545F491u;
};

/// A textured convex polygon showing its part of a sprite (fragments of broken objects).
class MeshRenderer : public Component {
 public:
  std::string sprite;          ///< the texture
  std::vector<Vec2> vertices;  ///< in the object's frame, counter-clockwise
  std::vector<Vec2> uvs;       ///< per vertex, 0..1 across the sprite, v down
  Color color;
  std::string sortingLayerName = "Default";
  std::int32_t sortingOrder = 0;
};

/// The orthographic main camera; the first enabled Camera in the scene.
class Camera : public Component {
 public:
  float orthographicSize = 5;  ///< half the visible height, metres
  Color background{0.53f, 0.8f, 0.92f, 1};

  /// The main camera, or empty when the scene has none.
  static Ref<Camera> main();
  /// The main camera for use within the caller's step, or nullptr: no handle is made for it.
  static Camera* mainNow();
  /// Pixels (bottom-left origin) to world metres; z passes through.
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Vec3 worldToScreenPoint(Vec3 world) const;
};

namespace Screen {
/// The drawable size in pixels (the window, or the headless frame size).
int width();
int height();
}  // namespace Screen

// --- The UI canvas -------------------------------------------------------------
// Objects under a Canvas are laid out in the canvas's reference pixels, scaled
// to the screen. A RectTransform gives an element its size and where in its
// parent's rectangle its origin sits; the object's local position is the offset.

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;  ///< 0 scales by width, 1 by height
  std::int32_t sortingOrder = 0;
};

class RectTransform : public Component {
 public:
  Vec2 anchor{0.5f, 0.5f};  ///< 0..1 in the parent rectangle
  Vec2 pivot{0.5f, 0.5f};   ///< 0..1 in this rectangle
  Vec2 size{100, 100};      ///< reference pixels
};

class Image : public Component {
 public:
  std::string sprite;
  Color color;
  bool preserveAspect = false;
};

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class Text : public Component {
 public:
  std::string text;
  std::string font = "fonts/DejaVuSans-Bold";
  std::int32_t fontSize = 32;  ///< reference pixels
  Color color;
  TextAlignment alignment = TextAlignment::Center;
  bool outline = false;  ///< a dark outline for readability over the world
  /// What is drawn: this with its first "{}" replaced by `text` ("Level {}"), so that a label and the
  /// value code writes are one line in one size; empty draws `text` alone.
  std::string format;

  std::string shown() const {
    std::size_t slot = format.find("{}");
    if (slot == std::string::npos) return format.empty() ? text : format;
    return format.substr(0, slot) + text + format.substr(slot + 2);
  }
};

/// What pressing a button calls: an operation of a component on a target object.
struct ButtonBinding {
  Ref<GameObject> target;
  std::string component;
  std::string operation;
  std::optional<std::int32_t> argument;
};

class Button : public Component {
 public:
  std::vector<ButtonBinding> onClick;
  bool interactable = true;
  /// Fires every binding in order and makes this the selected object (UI input and scripts call it).
  void press();
};

namespace EventSystem {
/// The button last pressed, or empty.
Ref<GameObject> currentSelectedGameObject();
/// True from a pointer press that went down on a button until that press is released (the release
/// frame included): world input such as the slingshot leaves such presses to the interface.
bool isPressOnButton();
}  // namespace EventSystem

/// One keyframe of an Animation; values are eased linearly between keys.
struct AnimationKey {
  float time = 0;  ///< seconds from the start
  Vec3 scale{1, 1, 1};
  float rotation = 0;  ///< degrees
  float alpha = 1;
};

/// Keyframed scale, rotation and alpha of its object (alpha tints its Image, Text and SpriteRenderer).
class Animation : public Component {
 public:
  std::vector<AnimationKey> keys;
  bool playAutomatically = false;
  bool loop = false;
  /// Plays from the first key.
  void play();
  bool isPlaying() const { return playing; }

  bool playing = false;  ///< runtime
  float elapsed = 0;     ///< runtime, seconds since play
  void onEnable() override;
  void update() override;
};

// --- The immediate-mode layer ----------------------------------------------------

/// A column-major 4×4 matrix.
struct Matrix4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  /// Translation, rotation about z (degrees) and scale, applied scale first.
  static Matrix4 trs(Vec3 translation, float degrees, Vec3 scale);
  friend bool operator==(const Matrix4&, const Matrix4&) = default;
};

namespace GUI {
/// The matrix applied to everything drawn in the immediate-mode layer after it is set this pass.
void setMatrix(const Matrix4& matrix);
Matrix4 matrix();
}  // namespace GUI

/// Edit-time outline drawing in world space (the fragment view of the level tools).
namespace Gizmos {
void drawLine(Vec3 from, Vec3 to, Color color);
}  // namespace Gizmos

}  // namespace sg
