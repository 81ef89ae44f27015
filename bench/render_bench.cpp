// Frames per second of a level-sized scene drawn at 1280x720 through the engine's Renderer, against
// plain SDL2 code drawing the same textures at the same places, in the same run and interleaved
// frame by frame. The scene: 200 sprites (backdrop, ground, bricks, bottles, balls), 40 textured
// fragment meshes, 3 line renderers, a trail behind a moving ball and a UI canvas with images and
// text. Two benchmarks, one per SDL renderer:
//   - Default: SDL's default renderer on a window (OpenGL on Mesa's software rasteriser under
//     `xvfb-run -a`); skipped when there is no display.
//   - Software: SDL's software renderer on the same kind of window, or offscreen without a display.
// Two more on the same renderers, with the game itself:
//   - Level1: the first 5 s of level 1 as the game plays it (every rule, the camera's glide), each
//     frame beside plain SDL2 drawing the same world's sprites and fragments with the same
//     textures read at their own size, blended, one copy each.
//   - Loading: a new game engine to the menu's first frame, and a load of level 1 from the menu
//     to its first frame, each under 100 ms (medians of 5). The engine is set up as the game's
//     window run sets it up (sound device, saved record in a folder, house ads), and the menu's
//     sprites are rasterised on worker threads from the scene's load on, as the game does while it
//     opens its window (the window itself is opened once, outside the figure). A first launch
//     finds no rasterised sprites kept; a later one reads the menu's that the first one kept.
// Both sides draw on the game's own window, whose renderer presents with vsync. The engine gets
// the scene's sprites ahead of its first frame, as a scene load hands them over.
// Counters: engine_fps, plain_fps, fps_ratio (engine / plain); for level 1 also the longest frame
// after the first, the 95th percentile frame and the share of frames longer than 1/60 s.
// Verdicts at the end, for each renderer that ran: fps_ratio at least 0.95 on both scenes; on
// level 1 the engine at 60 fps or more, 95% of its frames within 1.1/60 s and none after the
// first longer than 20 ms. With vsync every frame waits for the display, so a frame on time lasts
// one refresh give or take the display clock's wobble (under Xvfb up to about 1 ms either way):
// a tenth of a refresh over it is late, a hair over it is not. The made-up scene has no verdict of its own on fps: it
// is far denser than any level (170 bricks), and what it reaches says more of the machine's rasteriser than of the
// engine (plain SDL2 misses 60 fps there too). The exit code is 1 when a verdict is missed.
//   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1920x1080x24" build/render_bench

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/Verdicts.h"
#include "engine/core/Engine.h"
#include "engine/render/MainCamera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RasterBatch.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/Window.h"
#include "engine/render/WorldDrawList.h"
#include "engine/setup/GameEngine.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kCameraSize = 5;
constexpr float kPixelsPerMetre = kHeight / (2 * kCameraSize);
constexpr float kSpritePixelsPerMetre = 100;
constexpr double kTargetRatio = 0.95;
constexpr double kTargetFps = 60;
constexpr float kFrameTime = 1.0f / 60;
constexpr double kFrameTimeMs = 1000 / kTargetFps;
constexpr const char* kFont = "fonts/DejaVuSans-Bold";

// ---- The scene, described once for both sides ------------------------------------------------

struct SpriteSpec {
  std::string sprite;
  sg::Vec2 position;
  // Degrees, counter-clockwise; the plain side negates it, because SDL turns clockwise.
  float rotation;
  float scale;
  // PlainScene::sortByLayer knows "Background", "Default" and "Foreground", with orders 0 to 5. A
  // sprite outside these would be missing from the plain side while the engine still had it.
  std::string layer;
  int order;
};
// A convex polygon in metres around its own position. Vertices and uvs run in parallel, one uv for
// each vertex, and both sides take the points in order, so the plain side can cut them into a fan
// from the first one.
struct MeshSpec {
  std::string sprite;
  sg::Vec2 position;
  float rotation;
  std::vector<sg::Vec2> vertices, uvs;  // a fragment of a 0.5 m block
};
struct LineSpec {
  // World metres. Neighbouring points must differ: addStrip divides by the distance between them.
  std::vector<sg::Vec2> points;
  float width;
  sg::Color color;
};
// One image or one line of text on the canvas; an empty sprite name is what tells the two apart on
// both sides.
struct UiSpec {
  std::string sprite;  // empty for a text
  std::string text;
  sg::Vec2 center;  // canvas pixels, bottom-left origin
  sg::Vec2 size;
  int fontSize;
};

struct SceneSpec {
  std::vector<SpriteSpec> sprites;
  std::vector<MeshSpec> meshes;
  std::vector<LineSpec> lines;
  std::vector<UiSpec> ui;
};

// A fixed pseudo-random sequence, so both sides and every run draw the same scene.
class Sequence {
 public:
  // Steps a 64-bit linear congruential generator, whose overflow wraps as unsigned arithmetic
  // does, and takes the top 24 bits, which a float holds exactly. Bits of 0 give min and 0xFFFFFF
  // gives max, so both ends can come up.
  float next(float min, float max) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return min + (max - min) * static_cast<float>((state_ >> 40) & 0xFFFFFF) / 0xFFFFFF;
  }

 private:
  std::uint64_t state_ = 42;
};

// The layout hangs on the order of the random draws: adding, removing or moving one call shifts
// everything made after it. Calls inside one pair of braces run left to right, so x is drawn
// before y.
SceneSpec levelScene() {
  SceneSpec scene;
  Sequence random;
  auto& s = scene.sprites;
  s.push_back({"backdrop/forest_sky", {0, 1.5f}, 0, 1.4f, "Background", 0});
  s.push_back({"backdrop/forest_far", {0, 0.6f}, 0, 1.1f, "Background", 1});
  s.push_back({"backdrop/forest_near", {0, 0.4f}, 0, 1, "Background", 2});
  // Four tiles centred at x = -7.68, -2.56, 2.56 and 7.68.
  for (int i = 0; i < 4; ++i) s.push_back({"ground/forest", {-7.68f + 5.12f * i, -4.5f}, 0, 1, "Default", 5});
  s.push_back({"slingshot/back", {-6, -2.9f}, 0, 1, "Default", 1});
  s.push_back({"slingshot/front", {-6, -2.9f}, 0, 1, "Foreground", 2});
  const char* bricks[] = {"bricks/wood_plank", "bricks/wood_block", "bricks/stone_block", "bricks/ice_block",
                          "bricks/stone_long", "bricks/wood_long",  "bricks/ice_plank",   "bricks/stone_plank"};
  // Nine sprites are in the list by now, so this adds 161 bricks. The kind follows from the list's
  // size: the first is 9 % 8 = 1, a wood block, and the eight kinds then take turns.
  while (s.size() < 170) {
    // About seven bricks in ten stay upright and take the plain side's unrotated copy. The others
    // use one more random draw for their angle.
    float upright = random.next(0, 1) < 0.7f ? 0 : random.next(-180, 180);
    s.push_back({bricks[s.size() % 8], {random.next(-2, 8), random.next(-3.8f, 3)}, upright, 1, "Default", 3});
  }
  const char* bottles[] = {"bottles/green", "bottles/blue", "bottles/brown"};
  while (s.size() < 190)
    s.push_back({bottles[s.size() % 3], {random.next(-1, 8), random.next(-3.5f, 3)}, 0, 1, "Default", 4});
  // Ten balls, sprites 190 to 199. They share the Foreground layer with the sling's front at order
  // 2, so at order 0 they are drawn behind it.
  while (s.size() < 200)
    s.push_back({"balls/ball" + std::to_string(s.size() % 6),
                 {random.next(-8, -4), random.next(-3.8f, 0)},
                 random.next(0, 360),
                 1,
                 "Foreground",
                 0});
  for (int i = 0; i < 40; ++i) {
    // A thin triangle: one corner at the block's middle, two at 0.25 m from it and 1.2 radians
    // apart.
    float a = random.next(0, 2 * std::numbers::pi_v<float>);
    std::vector<sg::Vec2> vertices{
        {0, 0}, {0.25f * std::cos(a), 0.25f * std::sin(a)}, {0.25f * std::cos(a + 1.2f), 0.25f * std::sin(a + 1.2f)}};
    std::vector<sg::Vec2> uvs;
    // Maps the 0.5 m block onto the whole texture, with y turned over because texture rows run
    // downwards. The vertex (0.25, 0) gets uv (1, 0.5) and (0, 0.25) gets (0.5, 0).
    for (sg::Vec2 v : vertices) uvs.push_back({v.x / 0.5f + 0.5f, 0.5f - v.y / 0.5f});
    // Each fragment uses the same sprite, since PlainScene draws them all in one call with that
    // one texture. Another sprite here needs another call there.
    scene.meshes.push_back(
        {"bricks/wood_block", {random.next(-3, 8), random.next(-3.8f, 2)}, random.next(0, 360), vertices, uvs});
  }
  scene.lines.push_back({{{-5.8f, -2.1f}, {-6.55f, -2.25f}}, 0.1f, {0.23f, 0.16f, 0.1f, 1}});
  scene.lines.push_back({{{-6.18f, -2.1f}, {-6.65f, -2.3f}}, 0.1f, {0.29f, 0.2f, 0.13f, 1}});
  std::vector<sg::Vec2> arc;
  // A throw's path in 20 points half a metre apart: it starts at (-6.45, -2.2), is highest near i
  // = 8 at y = 0.55, and ends below the bottom of the view.
  for (int i = 0; i < 20; ++i) arc.push_back({-6.45f + i * 0.5f, -2.2f + 0.72f * i - 0.047f * i * i});
  scene.lines.push_back({arc, 0.05f, {1, 1, 1, 0.65f}});
  // The plain side paints these in list order, so a text must come after the panel or banner it
  // lies on.
  scene.ui = {{"ui/title_banner", "", {640, 648}, {520, 119}, 0}, {"", "Level 12", {640, 658}, {440, 80}, 54},
              {"ui/button_round", "", {72, 648}, {96, 96}, 0},    {"ui/pause", "", {72, 648}, {60, 60}, 0},
              {"ui/button_round", "", {1208, 648}, {96, 96}, 0},  {"ui/retry", "", {1208, 648}, {60, 60}, 0},
              {"ui/panel_small", "", {1096, 480}, {320, 192}, 0}, {"", "Score 12 400", {1096, 534}, {272, 40}, 29},
              {"ui/star_full", "", {1012, 460}, {77, 77}, 0},     {"ui/star_full", "", {1096, 470}, {77, 77}, 0},
              {"ui/star_empty", "", {1180, 460}, {77, 77}, 0}};
  return scene;
}

/// Where the trail's ball is at frame `frame`: a loop through the middle of the level.
sg::Vec2 ballAt(long frame) {
  // One loop takes pi seconds, about 188 frames. Frame 60 gives t = 2 and the point (-1.25, 2.82).
  // Negative frames work too, and layTrail asks for them at the start of a run.
  float t = frame * kFrameTime * 2;
  return {3 * std::cos(t), 1 + 2 * std::sin(t)};
}
constexpr float kTrailTime = 0.5f;
constexpr float kTrailWidth = 0.36f;

// ---- The engine's side ---------------------------------------------------------------------

/// Every sprite the scene names, as the scene loader lists them for the renderer.
sg::SceneAssets assetsOf(const SceneSpec& spec) {
  sg::SceneAssets assets;
  for (const SpriteSpec& s : spec.sprites) assets.sprites.push_back(s.sprite);
  for (const MeshSpec& m : spec.meshes) assets.sprites.push_back(m.sprite);
  // The prefix must match the one buildEngineScene puts on Image sprites, or the renderer would be
  // prepared with names the images don't use. Texts have no sprite and are passed over.
  for (const UiSpec& u : spec.ui)
    if (!u.sprite.empty()) assets.sprites.push_back("sprites/" + u.sprite);
  return assets;
}

// Meshes, lines and the trail draw above every sprite of the Default layer, as on the plain side.
constexpr int kAboveSprites = 6;

// Gives the new component as a plain reference, so that the builder below can fill in its fields
// one after another.
template <class T>
T& add(sg::GameObject& object) {
  return *object.addComponent<T>().tryGet();
}

// Makes one object for each entry of the spec, in the spec's order, with no physics and no
// behaviours: what the engine's frame costs here is the walk over the world and the drawing. Any
// change to what is drawn must be made in PlainScene too, or the ratio compares two different
// pictures.
void buildEngineScene(sg::Engine& engine, const SceneSpec& spec) {
  sg::World& world = engine.world();
  world.create("Main Camera").addComponent<sg::Camera>()->orthographicSize = kCameraSize;
  for (const SpriteSpec& s : spec.sprites) {
    sg::GameObject& o = world.create(s.sprite);
    o.setPosition(s.position);
    o.setRotation(s.rotation);
    o.setLocalScale({s.scale, s.scale, 1});
    auto& r = add<sg::SpriteRenderer>(o);
    r.sprite = s.sprite;
    r.sortingLayerName = s.layer;
    r.sortingOrder = s.order;
  }
  for (const MeshSpec& m : spec.meshes) {
    sg::GameObject& o = world.create("fragment");
    o.setPosition(m.position);
    o.setRotation(m.rotation);
    auto& r = add<sg::MeshRenderer>(o);
    r.sprite = m.sprite;
    r.vertices = m.vertices;
    r.uvs = m.uvs;
    r.sortingOrder = kAboveSprites;
  }
  for (const LineSpec& l : spec.lines) {
    auto& r = add<sg::LineRenderer>(world.create("line"));
    for (sg::Vec2 p : l.points) r.positions.push_back(p);
    r.width = l.width;
    r.color = l.color;
    r.sortingOrder = kAboveSprites;
  }
  // Carries a trail and no sprite of its own. runFrames finds it by this name and moves it each
  // frame, so the name must stay the same in both places.
  sg::GameObject& ball = world.create("ball");
  auto& trail = add<sg::TrailRenderer>(ball);
  trail.time = kTrailTime;
  trail.width = kTrailWidth;
  trail.sortingOrder = kAboveSprites;
  sg::GameObject& canvas = world.create("Canvas");
  canvas.addComponent<sg::Canvas>();
  for (const UiSpec& u : spec.ui) {
    sg::GameObject& o = world.create(u.sprite.empty() ? "text" : "image");
    o.setParent(canvas.self());
    o.setLocalPosition(u.center);
    auto& rect = add<sg::RectTransform>(o);
    // Anchored to the canvas's lower left corner, which is the origin UiSpec's centres count from.
    rect.anchor = {0, 0};
    rect.size = u.size;
    if (u.sprite.empty()) {
      auto& text = add<sg::Text>(o);
      text.text = u.text;
      text.fontSize = u.fontSize;
      // The plain side draws an outline under each text as well, so both pay for two layers of
      // glyphs.
      text.outline = true;
    } else {
      add<sg::Image>(o).sprite = "sprites/" + u.sprite;
    }
  }
}

// ---- Plain SDL2: the same textures at the same places, placements worked out once -----------

struct PlainSprite {
  // Borrowed: PlainScene's textures_ or texts_ owns it, and several sprites may share one.
  SDL_Texture* texture;
  // Window pixels from the top left corner, before any rotation.
  SDL_FRect rect;
  double angle;
};

// Works out everything that stands still in the constructor, so that drawFrame has only the trail
// to rebuild. Its textures belong to the renderer it is given, so it must be destroyed before that
// renderer; declaring it after the Target in runFrames sees to that.
class PlainScene {
 public:
  PlainScene(SDL_Renderer* target, const SceneSpec& spec) : target_(target) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    for (const SpriteSpec& s : spec.sprites) sprites_.push_back(worldSprite(s.sprite, s.position, s.rotation, s.scale));
    // Must follow the loop above: it reads sprites_ by the same index as spec.sprites.
    sortByLayer(spec);
    for (const MeshSpec& m : spec.meshes) addMesh(m);
    for (const LineSpec& l : spec.lines) addLine(l);
    for (const UiSpec& u : spec.ui) ui_.push_back(u.sprite.empty() ? textSprite(u) : uiSprite(u));
  }
  ~PlainScene() {
    for (auto& [name, texture] : textures_) SDL_DestroyTexture(texture);
    for (SDL_Texture* t : texts_) SDL_DestroyTexture(t);
    TTF_Quit();
  }

  // Back to front: Background and Default sprites, fragments, lines, trail, Foreground sprites,
  // UI. Each kind of geometry goes out in a single call.
  void drawFrame(long frame) {
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 158, 214, 242, 255);
    SDL_RenderClear(target_);
    // Geometry drawn without a texture takes its blending from the renderer, so the see-through
    // aiming line and the fading trail would come out solid without this.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    for (const PlainSprite& s : back_) copy(s);
    // at() throws if this texture was not loaded. addMesh doesn't load it; the wood blocks among
    // the bricks do, in the constructor.
    SDL_RenderGeometry(target_, textures_.at("bricks/wood_block"), meshVertices_.data(),
                       static_cast<int>(meshVertices_.size()), meshIndices_.data(),
                       static_cast<int>(meshIndices_.size()));
    SDL_RenderGeometry(target_, nullptr, lineVertices_.data(), static_cast<int>(lineVertices_.size()),
                       lineIndices_.data(), static_cast<int>(lineIndices_.size()));
    layTrail(frame);
    SDL_RenderGeometry(target_, nullptr, trailVertices_.data(), static_cast<int>(trailVertices_.size()),
                       trailIndices_.data(), static_cast<int>(trailIndices_.size()));
    for (const PlainSprite& s : front_) copy(s);
    for (const PlainSprite& s : ui_) copy(s);
    SDL_RenderPresent(target_);
  }

 private:
  // Loads each sprite once and keeps it by name. A file that cannot be read ends the run with an
  // exception, since a missing picture would make the plain side's work too small.
  SDL_Texture* texture(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    std::string file = std::string(SLINGSHOT_CONTENT_DIR) + "/sprites/" + name + ".svg";
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) throw std::runtime_error(file + ": " + IMG_GetError());
    SDL_Texture* t = SDL_CreateTextureFromSurface(target_, surface);
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return textures_[name] = t;
  }
  // The world's origin is the middle of the window and y turns over: the sling at (-6, -2.9) lands
  // at pixel (208, 568.8).
  static SDL_FPoint toDrawing(sg::Vec2 world) {
    return {kWidth / 2.0f + world.x * kPixelsPerMetre, kHeight / 2.0f - world.y * kPixelsPerMetre};
  }
  PlainSprite worldSprite(const std::string& name, sg::Vec2 position, float rotation, float scale) {
    SDL_Texture* t = texture(name);
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    float pw = w / kSpritePixelsPerMetre * scale * kPixelsPerMetre,
          ph = h / kSpritePixelsPerMetre * scale * kPixelsPerMetre;
    SDL_FPoint c = toDrawing(position);
    // An unrotated sprite gets -0.0 here, which still compares equal to 0 in copy() and takes the
    // simpler path.
    return {t, {c.x - pw / 2, c.y - ph / 2, pw, ph}, -rotation};
  }
  // Stretched to the asked-for size, whatever the texture's own. The banner centred at (640, 648)
  // and 520 by 119 gets its top left corner at (380, 12.5).
  PlainSprite uiSprite(const UiSpec& u) {
    return {texture(u.sprite), {u.center.x - u.size.x / 2, kHeight - u.center.y - u.size.y / 2, u.size.x, u.size.y}, 0};
  }
  // Makes two textures and places both at the text's own size, centred. The outline goes into ui_
  // here and the fill is returned for the constructor to add after it, so the fill lies on top.
  PlainSprite textSprite(const UiSpec& u) {
    std::string file = std::string(SLINGSHOT_CONTENT_DIR) + "/" + kFont + ".ttf";
    TTF_Font* font = TTF_OpenFont(file.c_str(), u.fontSize);
    if (!font) throw std::runtime_error(file + ": " + TTF_GetError());
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, u.text.c_str(), {255, 255, 255, 255}, static_cast<Uint32>(u.size.x));
    SDL_Texture* t = SDL_CreateTextureFromSurface(target_, surface);
    float w = static_cast<float>(surface->w), h = static_cast<float>(surface->h);
    SDL_FreeSurface(surface);
    // The setting stays with the font, so the fill has to be rendered before it. Size 54 gives an
    // outline of 54 / 14 + 1 = 4 pixels, size 29 gives 3.
    TTF_SetFontOutline(font, u.fontSize / 14 + 1);
    surface = TTF_RenderUTF8_Blended_Wrapped(font, u.text.c_str(), {20, 20, 30, 255}, static_cast<Uint32>(u.size.x));
    SDL_Texture* outline = SDL_CreateTextureFromSurface(target_, surface);
    SDL_FreeSurface(surface);
    TTF_CloseFont(font);
    texts_.push_back(outline);
    texts_.push_back(t);
    float o = static_cast<float>(u.fontSize / 14 + 1);
    // The outlined picture is wider by its border on each side, so it starts that much further up
    // and left to stay centred under the fill.
    ui_.push_back({outline, {u.center.x - w / 2 - o, kHeight - u.center.y - h / 2 - o, w + 2 * o, h + 2 * o}, 0});
    return {t, {u.center.x - w / 2, kHeight - u.center.y - h / 2, w, h}, 0};
  }
  // Sprites of the same layer and order keep the scene's order, because the innermost loop goes
  // through the list from its start.
  void sortByLayer(const SceneSpec& spec) {
    // Background, then Default by order, then Foreground; the meshes, lines and trail come between.
    for (const char* layer : {"Background", "Default"})
      for (int order = 0; order < kAboveSprites; ++order)
        for (std::size_t i = 0; i < spec.sprites.size(); ++i)
          if (spec.sprites[i].layer == layer && spec.sprites[i].order == order) back_.push_back(sprites_[i]);
    for (int order = 0; order < kAboveSprites; ++order)
      for (std::size_t i = 0; i < spec.sprites.size(); ++i)
        if (spec.sprites[i].layer == "Foreground" && spec.sprites[i].order == order) front_.push_back(sprites_[i]);
  }
  // Turns and moves the fragment's points once, on the CPU, and appends them to one buffer shared
  // by all fragments. The indices therefore start from base, the number of vertices already there.
  void addMesh(const MeshSpec& m) {
    float r = m.rotation * std::numbers::pi_v<float> / 180, c = std::cos(r), s = std::sin(r);
    int base = static_cast<int>(meshVertices_.size());
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
      sg::Vec2 v = m.vertices[i];
      SDL_FPoint p = toDrawing(m.position + sg::Vec2{c * v.x - s * v.y, s * v.x + c * v.y});
      meshVertices_.push_back({p, {255, 255, 255, 255}, {m.uvs[i].x, m.uvs[i].y}});
    }
    // A fan from the first vertex: n vertices give n - 2 triangles, so each three-cornered
    // fragment gives one.
    for (int i = 1; i + 1 < static_cast<int>(m.vertices.size()); ++i)
      meshIndices_.insert(meshIndices_.end(), {base, base + i, base + i + 1});
  }
  // Lays a quad of its own along each stretch between two points, with no joint at the bends. The
  // three input lists must be equally long; fewer than two points add nothing. From (0, 0) to (10,
  // 0) with half width 2 the normal is (0, 1) and the corners are (0, 2), (0, -2), (10, 2) and
  // (10, -2).
  static void addStrip(const std::vector<SDL_FPoint>& points, const std::vector<float>& halfWidths,
                       const std::vector<SDL_Color>& colors, std::vector<SDL_Vertex>& vertices,
                       std::vector<int>& indices) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      float dx = points[i + 1].x - points[i].x, dy = points[i + 1].y - points[i].y, l = std::hypot(dx, dy);
      float nx = -dy / l, ny = dx / l;
      int base = static_cast<int>(vertices.size());
      // Each end takes its own width and colour, which lets the trail narrow and fade along a
      // quad.
      for (std::size_t k : {i, i + 1}) {
        vertices.push_back({{points[k].x + nx * halfWidths[k], points[k].y + ny * halfWidths[k]}, colors[k], {0, 0}});
        vertices.push_back({{points[k].x - nx * halfWidths[k], points[k].y - ny * halfWidths[k]}, colors[k], {0, 0}});
      }
      indices.insert(indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
  }
  void addLine(const LineSpec& l) {
    std::vector<SDL_FPoint> points;
    for (sg::Vec2 p : l.points) points.push_back(toDrawing(p));
    SDL_Color color{static_cast<Uint8>(l.color.r * 255), static_cast<Uint8>(l.color.g * 255),
                    static_cast<Uint8>(l.color.b * 255), static_cast<Uint8>(l.color.a * 255)};
    // Half the width in pixels: a 0.1 m line reaches 3.6 pixels to each side.
    addStrip(points, std::vector<float>(points.size(), l.width / 2 * kPixelsPerMetre),
             std::vector<SDL_Color>(points.size(), color), lineVertices_, lineIndices_);
  }
  // Works the past positions out from ballAt instead of remembering them, so the trail has its
  // full length from the first frame on.
  void layTrail(long frame) {
    int count = static_cast<int>(kTrailTime / kFrameTime);
    std::vector<SDL_FPoint> points;
    std::vector<float> halfWidths;
    std::vector<SDL_Color> colors;
    for (int i = count; i >= 0; --i) {
      // 0 at the oldest point and 1 at the ball: the strip grows from a point to about 13 pixels
      // on each side while its alpha rises from 0 to 255.
      float strength = 1 - static_cast<float>(i) / count;
      points.push_back(toDrawing(ballAt(frame - i)));
      halfWidths.push_back(kTrailWidth / 2 * kPixelsPerMetre * strength);
      colors.push_back({255, 255, 255, static_cast<Uint8>(255 * strength)});
    }
    // addStrip appends, so last frame's trail has to go first. clear() keeps the room, and later
    // frames fill it again.
    trailVertices_.clear();
    trailIndices_.clear();
    addStrip(points, halfWidths, colors, trailVertices_, trailIndices_);
  }
  void copy(const PlainSprite& s) {
    SDL_SetTextureColorMod(s.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(s.texture, 255);
    if (s.angle == 0) {
      SDL_RenderCopyF(target_, s.texture, nullptr, &s.rect);
    } else {
      // A null centre turns the sprite about the middle of its rect, which is where worldSprite
      // put its position.
      SDL_RenderCopyExF(target_, s.texture, nullptr, &s.rect, s.angle, nullptr, SDL_FLIP_NONE);
    }
  }

  SDL_Renderer* target_;
  std::map<std::string, SDL_Texture*> textures_;
  std::vector<SDL_Texture*> texts_;
  // sprites_ keeps the scene's order and serves only to fill back_ and front_, which drawFrame
  // goes through.
  std::vector<PlainSprite> sprites_, back_, front_, ui_;
  std::vector<SDL_Vertex> meshVertices_, lineVertices_, trailVertices_;
  std::vector<int> meshIndices_, lineIndices_, trailIndices_;
};

// ---- The run ---------------------------------------------------------------------------------

/// The game's own 1280x720 window and renderer: SDL's default one, or its software renderer as
/// SDL_RENDER_DRIVER=software picks it for the game; software only, an offscreen picture when there
/// is no display.
class Target {
 public:
  explicit Target(bool software) {
    if (software) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    try {
      window_ = std::make_unique<sg::Window>(kWidth, kHeight);
    } catch (const std::runtime_error&) {
      if (software) offscreen_ = std::make_unique<sg::OffscreenTarget>(kWidth, kHeight);
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  }
  SDL_Renderer* renderer() const {
    if (offscreen_) return offscreen_->renderer();
    return window_ ? window_->renderer() : nullptr;
  }
  std::string name() const {
    SDL_RendererInfo info{};
    if (renderer() && SDL_GetRendererInfo(renderer(), &info) == 0)
      return info.name + std::string(offscreen_ ? " offscreen" : "");
    return "none";
  }

 private:
  std::unique_ptr<sg::Window> window_;
  std::unique_ptr<sg::OffscreenTarget> offscreen_;
};

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void runFrames(benchmark::State& state, bool software) {
  Target target(software);
  if (!target.renderer()) {
    state.SkipWithError("no display for SDL's default renderer: run under xvfb-run -a");
    return;
  }
  SceneSpec spec = levelScene();
  sg::Engine engine;
  sg::registerRenderComponents(engine.registry());
  buildEngineScene(engine, spec);
  auto renderer = std::make_unique<sg::Renderer>(target.renderer());
  renderer->prepare(assetsOf(spec));
  engine.setRender(std::move(renderer));
  PlainScene plain(target.renderer(), spec);
  sg::GameObject* ball = engine.world().findActive("ball").tryGet();
  state.SetLabel(target.name());
  engine.runFrame(kFrameTime);
  plain.drawFrame(0);

  Seconds engineTime{0}, plainTime{0};
  long frame = 0;
  for (auto _ : state) {
    ball->setPosition(ballAt(frame));
    // Each side goes first every other frame, so neither pays for what the other left queued.
    for (bool engineTurn : {frame % 2 == 0, frame % 2 != 0}) {
      auto start = Clock::now();
      if (engineTurn) {
        engine.runFrame(kFrameTime);
      } else {
        plain.drawFrame(frame);
      }
      (engineTurn ? engineTime : plainTime) += Clock::now() - start;
    }
    ++frame;
  }
  engine.setRender(nullptr);  // its textures belong to the target's renderer
  double engineFps = frame / engineTime.count(), plainFps = frame / plainTime.count();
  state.counters["engine_fps"] = engineFps;
  state.counters["plain_fps"] = plainFps;
  state.counters["fps_ratio"] = engineFps / plainFps;
  std::string side = software ? "software" : "default";
  sg::bench::verdicts().push_back(
      {side + " renderer: 0.95 / (engine fps / plain fps)", kTargetRatio * plainFps / engineFps, 1, "x"});
}

// ---- Level 1 as the game plays it ------------------------------------------------------------

constexpr int kLevelFrames = 5 * 60;
constexpr double kLongestFrameLimitMs = 20;
constexpr double kLateFrameMs = 1.1 * kFrameTimeMs;
constexpr double kLoadLimitMs = 100;

std::unique_ptr<sg::Engine> gameEngine() {
  sg::GameEngineOptions options;
  options.recordInMemory = true;
  auto engine = sg::makeGameEngine(options);
  // The same size as the Target and as PlainWorld's mapping, so that both sides show the same part
  // of the world at the same scale.
  engine->setScreenSize(kWidth, kHeight);
  return engine;
}

/// Plain SDL2 drawing a world's sprites and fragment meshes through its main camera: each texture
/// read at its own size and blended, each sprite one copy, back to front as the engine sorts them.
class PlainWorld {
 public:
  explicit PlainWorld(SDL_Renderer* target) : target_(target), files_(SLINGSHOT_CONTENT_DIR) {}
  ~PlainWorld() {
    for (auto& [name, texture] : textures_) SDL_DestroyTexture(texture.texture);
  }

  // Reads the world as the engine's latest frame left it and changes nothing in it. The world must
  // have a main camera. The mapping is made anew each time because the camera moves.
  void drawFrame(const sg::World& world) {
    const sg::Camera* camera = sg::findMainCamera(world);
    mapping_ = sg::ScreenMapping::of(*camera, kWidth, kHeight);
    SDL_Color background = sg::toSdlColor(camera->background);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, background.r, background.g, background.b, 255);
    SDL_RenderClear(target_);
    list_.collect(world);
    // Entries of any other kind match neither test and are left out.
    for (const auto& renderer : list_.renderers()) {
      if (auto* sprite = std::get_if<sg::SpriteRenderer*>(&renderer)) draw(**sprite);
      if (auto* mesh = std::get_if<sg::MeshRenderer*>(&renderer)) draw(**mesh);
    }
    SDL_RenderPresent(target_);
  }

 private:
  // A null texture marks a sprite that could not be loaded; the draw methods pass over it.
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  const Texture& texture(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    // The entry is made before the file is tried, so a missing one is looked for once and not
    // again each frame. References into a std::map stay good as others are added.
    Texture& made = textures_[name];
    auto file = files_.sprite(name);
    SDL_Surface* surface = file ? IMG_Load(file->c_str()) : nullptr;
    if (!surface) return made;
    made = {SDL_CreateTextureFromSurface(target_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
    return made;
  }
  void draw(const sg::SpriteRenderer& sprite) {
    const Texture& t = texture(sprite.sprite);
    if (!t.texture) return;
    const sg::GameObject& object = sprite.gameObject();
    sg::Vec3 scale = object.lossyScale();
    // Screen pixels to one texture pixel at scale 1: 0.72 when the camera shows 72 pixels a metre.
    float ppm = mapping_.pixelsPerMetre() / kSpritePixelsPerMetre;
    float w = t.width * std::abs(scale.x) * ppm, h = t.height * std::abs(scale.y) * ppm;
    sg::Vec2 c = mapping_.toDrawing(object.position().xy());
    SDL_FRect rect{c.x - w / 2, c.y - h / 2, w, h};
    SDL_Color tint = sg::toSdlColor(sprite.color);
    SDL_SetTextureColorMod(t.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t.texture, tint.a);
    // The size above uses the scale's magnitude, so its sign is brought in here as a mirroring. A
    // flipped sprite under a negative x scale is mirrored twice and comes out as it was, hence the
    // !=.
    SDL_RenderCopyExF(target_, t.texture, nullptr, &rect, -object.rotation(), nullptr,
                      sprite.flipX != (scale.x < 0) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
  void draw(const sg::MeshRenderer& mesh) {
    const Texture& t = texture(mesh.sprite);
    // Fewer than three vertices make no triangle.
    if (!t.texture || mesh.vertices.size() < 3) return;
    vertices_.clear();
    indices_.clear();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
      sg::Vec2 p = mapping_.toDrawing(mesh.gameObject().transformPoint(mesh.vertices[i]));
      // A mesh with fewer uvs than vertices gets a default Vec2 for the rest, so uvs is not read
      // past its end.
      sg::Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : sg::Vec2{};
      vertices_.push_back({{p.x, p.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
    }
    // Indices count from 0, unlike in PlainScene::addMesh, because each mesh has a draw call to
    // itself.
    for (int i = 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_SetTextureColorMod(t.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t.texture, 255);
    SDL_RenderGeometry(target_, t.texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }

  SDL_Renderer* target_;
  sg::AssetFiles files_;
  std::map<std::string, Texture> textures_;
  sg::WorldDrawList list_;
  sg::ScreenMapping mapping_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

/// Frame times of one side, in milliseconds.
struct FrameTimes {
  std::vector<double> ms;

  double fps() const { return static_cast<double>(ms.size()) * 1e3 / std::accumulate(ms.begin(), ms.end(), 0.0); }
  double longestMs() const { return *std::max_element(ms.begin(), ms.end()); }
  double percentileMs(double percent) const {
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<std::size_t>(percent / 100 * static_cast<double>(sorted.size() - 1))];
  }
  double percentLongerThan(double limitMs) const {
    auto longer = std::count_if(ms.begin(), ms.end(), [&](double t) { return t > limitMs; });
    return 100.0 * static_cast<double>(longer) / static_cast<double>(ms.size());
  }
};

void playLevel1(benchmark::State& state, bool software) {
  Target target(software);
  if (!target.renderer()) {
    state.SkipWithError("no display for SDL's default renderer: run under xvfb-run -a");
    return;
  }
  state.SetLabel(target.name());
  FrameTimes engineFrames, plainFrames;  // every frame after the first
  for (auto _ : state) {
    auto engine = gameEngine();
    engine->loadSceneNow("1");
    engine->setRender(std::make_unique<sg::Renderer>(target.renderer()));
    PlainWorld plain(target.renderer());
    engine->runFrame(kFrameTime);
    plain.drawFrame(engine->world());
    for (int frame = 1; frame < kLevelFrames; ++frame) {
      for (bool engineTurn : {frame % 2 == 0, frame % 2 != 0}) {
        auto start = Clock::now();
        if (engineTurn) {
          engine->runFrame(kFrameTime);
        } else {
          plain.drawFrame(engine->world());
        }
        (engineTurn ? engineFrames : plainFrames).ms.push_back(Seconds(Clock::now() - start).count() * 1e3);
      }
    }
    engine->setRender(nullptr);  // its textures belong to the target's renderer
  }
  double ratio = engineFrames.fps() / plainFrames.fps();
  double longestMs = engineFrames.longestMs(), p95Ms = engineFrames.percentileMs(95);
  state.counters["engine_fps"] = engineFrames.fps();
  state.counters["plain_fps"] = plainFrames.fps();
  state.counters["fps_ratio"] = ratio;
  state.counters["longest_frame_ms"] = longestMs;
  state.counters["p95_frame_ms"] = p95Ms;
  state.counters["frames_over_1/60s_%"] = engineFrames.percentLongerThan(kFrameTimeMs);
  std::string side = software ? "software" : "default";
  auto& verdicts = sg::bench::verdicts();
  verdicts.push_back({side + " renderer, level 1: 0.95 / (engine fps / plain fps)", kTargetRatio / ratio, 1, "x"});
  verdicts.push_back({side + " renderer, level 1: 60 / engine fps", kTargetFps / engineFrames.fps(), 1, "x"});
  verdicts.push_back({side + " renderer, level 1: 95th percentile frame", p95Ms, kLateFrameMs, "ms"});
  verdicts.push_back(
      {side + " renderer, level 1: longest frame after the first", longestMs, kLongestFrameLimitMs, "ms"});
}

/// An engine set up as the game's window run sets it up: the sound device, the saved record in the
/// folder `saveDir` (kept from one launch to the next, as a player's is) and the house ads.
std::unique_ptr<sg::Engine> launchedEngine(const std::filesystem::path& saveDir) {
  sg::GameEngineOptions options;
  options.saveDir = saveDir;
  options.soundDevice = true;
  options.ads = sg::AdsMode::House;
  auto engine = sg::makeGameEngine(options);
  engine->setScreenSize(kWidth, kHeight);
  return engine;
}

void loadMenuThenLevel1(benchmark::State& state, bool software) {
  Target target(software);
  if (!target.renderer()) {
    state.SkipWithError("no display for SDL's default renderer: run under xvfb-run -a");
    return;
  }
  state.SetLabel(target.name());
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("slingshot-load-bench-" + std::to_string(SDL_GetTicks64()));
  const sg::AssetFiles files(SLINGSHOT_CONTENT_DIR, home / "rasters");
  // A launch to the menu's first frame, as the game's window run makes it.
  auto launch = [&](std::vector<double>& toMenu) {
    auto start = Clock::now();
    auto engine = launchedEngine(home / "save");
    engine->loadSceneNow(engine->scenes()->sceneNames().front());
    auto menuSprites = sg::rasteriseLoadedScene(*engine, files, {kWidth, kHeight});
    engine->setRender(std::make_unique<sg::Renderer>(target.renderer(), files, std::move(menuSprites)));
    engine->runFrame(kFrameTime);
    toMenu.push_back(Seconds(Clock::now() - start).count() * 1e3);
    return engine;
  };
  std::vector<double> firstToMenu, laterToMenu, toLevel;
  for (auto _ : state) {
    std::filesystem::remove_all(home / "rasters");  // a player's first launch: nothing kept yet
    launch(firstToMenu)->setRender(nullptr);
    auto engine = launch(laterToMenu);
    auto menuShown = Clock::now();
    engine->requestLoad("1");
    engine->runFrame(kFrameTime);
    toLevel.push_back(Seconds(Clock::now() - menuShown).count() * 1e3);
    engine->setRender(nullptr);
  }
  std::filesystem::remove_all(home);
  double firstMs = sg::bench::median(firstToMenu), laterMs = sg::bench::median(laterToMenu);
  double levelMs = sg::bench::median(toLevel);
  state.counters["first_to_menu_ms"] = firstMs;
  state.counters["later_to_menu_ms"] = laterMs;
  state.counters["menu_to_level1_ms"] = levelMs;
  std::string side = software ? "software" : "default";
  sg::bench::verdicts().push_back(
      {side + " renderer, first launch: new engine to the menu's first frame", firstMs, kLoadLimitMs, "ms"});
  sg::bench::verdicts().push_back(
      {side + " renderer, later launch: new engine to the menu's first frame", laterMs, kLoadLimitMs, "ms"});
  sg::bench::verdicts().push_back(
      {side + " renderer: menu to level 1's first frame (its sprites not kept yet)", levelMs, kLoadLimitMs, "ms"});
}

void BM_FrameDefaultRenderer(benchmark::State& state) { runFrames(state, false); }
void BM_FrameSoftwareRenderer(benchmark::State& state) { runFrames(state, true); }
// A fixed count, so each run draws the same frames: 300 of them take the ball about 1.6 times
// around its loop.
BENCHMARK(BM_FrameDefaultRenderer)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FrameSoftwareRenderer)->Unit(benchmark::kMillisecond)->Iterations(300);
// One iteration is enough, since playLevel1 goes through its 300 frames itself.
BENCHMARK_CAPTURE(playLevel1, DefaultRenderer, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(playLevel1, SoftwareRenderer, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(loadMenuThenLevel1, DefaultRenderer, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(loadMenuThenLevel1, SoftwareRenderer, true)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return sg::bench::runAndReport(argc, argv); }
