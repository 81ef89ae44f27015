// Loads every SVG sprite through SDL2_image, the loader the game itself uses, and writes
// pictures to look at: a contact sheet of every sprite, a mock level and a mock menu screen.
// A sprite that does not load, or loads as a blank picture, stops the tool with its name.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/ToolOptions.h"

namespace fs = std::filesystem;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;
// The scale sprites are drawn at: a sprite 100 pixels wide stands for one metre.
constexpr float sourcePixelsPerMetre = 100.0F;

// The colour is a raw pixel value, not converted by SDL_MapRGB. On a little-endian machine its top
// byte is the alpha, so 0xFF000000 is opaque black.
Surface makeCanvas(int width, int height, Uint32 colour) {
  Surface canvas{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
  if (!canvas) {
    throw std::runtime_error(std::string("cannot make a canvas: ") + SDL_GetError());
  }
  SDL_FillRect(canvas.get(), nullptr, colour);
  return canvas;
}

// Blank means that each pixel is fully transparent; a plain white picture does not count. Pixels
// are read as 32-bit values, so the surface must have that depth.
bool isBlank(SDL_Surface* picture) {
  SDL_LockSurface(picture);
  bool blank = true;
  for (int y = 0; y < picture->h && blank; ++y) {
    // Rows are found through the pitch, which is in bytes and may be larger than the width times
    // four.
    const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
    for (int x = 0; x < picture->w; ++x) {
      Uint8 r = 0, g = 0, b = 0, a = 0;
      SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], picture->format, &r, &g, &b, &a);
      if (a != 0) {
        blank = false;
        // Leaves the inner loop, and the outer one then stops on its condition. Returning from
        // here would skip the unlock below.
        break;
      }
    }
  }
  SDL_UnlockSurface(picture);
  return blank;
}

// Sprites by asset name ("balls/ball0"), read from one folder.
class SpriteFolder {
 public:
  explicit SpriteFolder(fs::path root) : root_(std::move(root)) {}

  // Searches subfolders too. Names are relative to the root, without extension and with forward
  // slashes on each platform, so they can be handed straight back to load.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      if (entry.is_regular_file() && entry.path().extension() == ".svg") {
        found.push_back(fs::relative(entry.path(), root_).replace_extension().generic_string());
      }
    }
    // Directory iteration has no fixed order; sorting keeps each sprite in the same place on the
    // sheet from run to run.
    std::sort(found.begin(), found.end());
    return found;
  }

  // The sprite at its own size, as the game loads it.
  Surface load(const std::string& name) const {
    Surface picture{IMG_Load(pathOf(name).c_str()), SDL_FreeSurface};
    if (!picture) {
      throw std::runtime_error(name + ".svg does not load: " + IMG_GetError());
    }
    if (isBlank(picture.get())) {
      throw std::runtime_error(name + ".svg loads as a blank picture");
    }
    return picture;
  }

  // The sprite drawn afresh at a size of its own width and height times the scale.
  Surface loadScaled(const std::string& name, float scale) const {
    // The first load serves to learn the sprite's own size and brings the blank check with it,
    // which loadSized does not do itself. The second draws from the vector source, so enlarging
    // does not blur.
    const Surface native = load(name);
    // At a scale of 0.72, 100 pixels become 72. The floor of 1 keeps a tiny sprite from rounding
    // to nothing.
    return loadSized(name, std::max(1, static_cast<int>(std::lround(native->w * scale))),
                     std::max(1, static_cast<int>(std::lround(native->h * scale))));
  }

  Surface loadSized(const std::string& name, int width, int height) const {
    SDL_RWops* file = SDL_RWFromFile(pathOf(name).c_str(), "rb");
    if (file == nullptr) {
      throw std::runtime_error(name + ".svg cannot be opened: " + SDL_GetError());
    }
    Surface picture{IMG_LoadSizedSVG_RW(file, width, height), SDL_FreeSurface};
    // The SVG loader leaves the stream open, so it is closed here, before the check, and a failed
    // load does not leak it.
    SDL_RWclose(file);
    if (!picture) {
      throw std::runtime_error(name + ".svg does not load: " + IMG_GetError());
    }
    return picture;
  }

 private:
  std::string pathOf(const std::string& name) const { return (root_ / (name + ".svg")).string(); }

  fs::path root_;
};

// The position is the top-left corner and may lie outside the canvas, where SDL clips. SDL writes
// the clipped area back into the rectangle, so it is a local copy.
void drawAt(SDL_Surface* canvas, SDL_Surface* picture, int left, int top) {
  SDL_Rect where{left, top, picture->w, picture->h};
  SDL_BlitSurface(picture, nullptr, canvas, &where);
}

void savePng(SDL_Surface* canvas, const std::string& path) {
  if (IMG_SavePNG(canvas, path.c_str()) != 0) {
    throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
  }
  std::cout << "wrote " << path << '\n';
}

// Light and dark squares, so that transparent parts of a sprite show as such.
void fillChecker(SDL_Surface* canvas, SDL_Rect area, int square) {
  for (int y = area.y; y < area.y + area.h; y += square) {
    for (int x = area.x; x < area.x + area.w; x += square) {
      // Counted from the area's own corner, so each area starts with a light square wherever it
      // lies on the canvas.
      const bool light = ((x - area.x) / square + (y - area.y) / square) % 2 == 0;
      // Trims the last squares in a row or column, so nothing is painted outside the area.
      SDL_Rect cell{x, y, std::min(square, area.x + area.w - x), std::min(square, area.y + area.h - y)};
      SDL_FillRect(canvas, &cell,
                   light ? SDL_MapRGB(canvas->format, 214, 218, 224) : SDL_MapRGB(canvas->format, 184, 190, 198));
    }
  }
}

void writeContactSheet(const SpriteFolder& sprites, const std::string& path) {
  constexpr int cell = 220;
  constexpr int gap = 12;
  constexpr int columns = 8;
  const auto names = sprites.names();
  if (names.empty()) {
    throw std::runtime_error("no SVG sprites found");
  }
  // Division rounded up: 17 sprites give (17 + 7) / 8 = 3 rows.
  const int rows = static_cast<int>((names.size() + columns - 1) / columns);
  // One gap before the first cell and one after each: 12 + 8 * 232 = 1868 pixels wide.
  Surface sheet = makeCanvas(gap + columns * (cell + gap), gap + rows * (cell + gap), 0xFF303030);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Surface native = sprites.load(names[i]);
    // Makes the longer side fill the cell. A 100 by 50 sprite gets 2.2 and becomes 220 by 110,
    // then sits 55 pixels below the cell's top. Small sprites are enlarged in the same way.
    const float fit = static_cast<float>(cell) / static_cast<float>(std::max(native->w, native->h));
    const Surface picture = sprites.loadScaled(names[i], fit);
    const int left = gap + static_cast<int>(i % columns) * (cell + gap);
    const int top = gap + static_cast<int>(i / columns) * (cell + gap);
    fillChecker(sheet.get(), SDL_Rect{left, top, cell, cell}, 11);
    drawAt(sheet.get(), picture.get(), left + (cell - picture->w) / 2, top + (cell - picture->h) / 2);
  }
  savePng(sheet.get(), path);
}

// A view of the world: metres, y up, the ground's top at y = 0.
struct WorldView {
  float pixelsPerMetre;
  float groundScreenY;

  // Drawing scale for sprites: 72 pixels a metre gives 0.72.
  float scale() const { return pixelsPerMetre / sourcePixelsPerMetre; }
  int screenX(float x) const { return static_cast<int>(std::lround(x * pixelsPerMetre)); }
  // Screen rows grow downwards, so height is subtracted: with the ground at 640 and 72 pixels a
  // metre, y = 0.25 lands on row 622.
  int screenY(float y) const { return static_cast<int>(std::lround(groundScreenY - y * pixelsPerMetre)); }
};

struct WorldSprite {
  const char* name;
  // The sprite's middle in metres; drawWorldSprite takes off half the scaled picture to reach the
  // corner that drawAt needs.
  float centreX;
  float centreY;
};

void drawWorldSprite(SDL_Surface* canvas, const SpriteFolder& sprites, const WorldView& view, const WorldSprite& item) {
  const Surface picture = sprites.loadScaled(item.name, view.scale());
  drawAt(canvas, picture.get(), view.screenX(item.centreX) - picture->w / 2,
         view.screenY(item.centreY) - picture->h / 2);
}

// A layer repeated sideways across the screen from a starting x, standing on a given height.
void drawStrip(SDL_Surface* canvas, const SpriteFolder& sprites, const WorldView& view, const char* name, float startX,
               float bottomY) {
  const Surface picture = sprites.loadScaled(name, view.scale());
  // A negative startX begins left of the screen: -5 m at 72 pixels a metre is -360. The pictures
  // are at least one pixel wide, so the loop moves on and ends.
  for (int left = view.screenX(startX); left < canvas->w; left += picture->w) {
    drawAt(canvas, picture.get(), left, view.screenY(bottomY) - picture->h);
  }
}

void drawBand(SDL_Surface* canvas, const WorldView& view, float x0, float y0, float x1, float y1) {
  constexpr int thickness = 6;
  const Uint32 colour = SDL_MapRGB(canvas->format, 74, 42, 24);
  const float length = std::hypot(x1 - x0, y1 - y0) * view.pixelsPerMetre;
  // Stamps small squares about one pixel apart along the line, so they overlap into a solid band.
  for (int step = 0; step <= static_cast<int>(length); ++step) {
    // The floor of 1 avoids dividing by zero when both ends coincide.
    const float t = step / std::max(1.0F, length);
    SDL_Rect dot{view.screenX(x0 + (x1 - x0) * t) - thickness / 2, view.screenY(y0 + (y1 - y0) * t) - thickness / 2,
                 thickness, thickness};
    SDL_FillRect(canvas, &dot, colour);
  }
}

void drawBackdrop(SDL_Surface* canvas, const SpriteFolder& sprites, const WorldView& view, const std::string& world) {
  // Each layer starts at a different x so that every seam falls inside the picture.
  drawStrip(canvas, sprites, view, ("backdrop/" + world + "_sky").c_str(), -5.0F, -1.2F);
  drawStrip(canvas, sprites, view, ("backdrop/" + world + "_far").c_str(), -8.0F, -0.6F);
  drawStrip(canvas, sprites, view, ("backdrop/" + world + "_near").c_str(), -12.0F, -0.6F);
  // Painted last, so the ground covers whatever it overlaps of the layers behind. Its bottom lands
  // on row 724, just below the 720-row screen, and leaves no gap there.
  drawStrip(canvas, sprites, view, ("ground/" + world).c_str(), -1.0F, -1.16F);
}

void writeMockLevel(const SpriteFolder& sprites, const std::string& world, const std::string& path) {
  // Shows about 17.8 m across, with 80 rows of ground below y = 0. writeMockMenu uses the same
  // numbers.
  const WorldView view{72.0F, 640.0F};
  Surface screen = makeCanvas(screenWidth, screenHeight, 0xFF000000);
  drawBackdrop(screen.get(), sprites, view, world);

  const WorldSprite ballsWaiting[] = {{"balls/ball0", 1.0F, 0.25F}, {"balls/ball0", 1.6F, 0.25F}};
  for (const auto& item : ballsWaiting) {
    drawWorldSprite(screen.get(), sprites, view, item);
  }
  // The bands, the pouch and the ball take their places from these values, so moving the pouch
  // keeps them together.
  const float pouchX = 2.35F, pouchY = 1.45F, tipY = 1.76F;
  // Drawn from back to front: rear post, far band, pouch, ball, near band, front post. Changing
  // the order would put the ball in front of the near band or behind the pouch.
  drawWorldSprite(screen.get(), sprites, view, {"slingshot/back", 3.0F, 0.9F});
  drawBand(screen.get(), view, 3.22F, tipY, pouchX, pouchY);
  drawWorldSprite(screen.get(), sprites, view, {"slingshot/pouch", pouchX - 0.12F, pouchY});
  drawWorldSprite(screen.get(), sprites, view, {"balls/ball0", pouchX, pouchY});
  drawBand(screen.get(), view, 2.78F, tipY, pouchX - 0.2F, pouchY);
  drawWorldSprite(screen.get(), sprites, view, {"slingshot/front", 3.0F, 0.9F});

  const WorldSprite level[] = {
      {"bricks/stone_long", 12.0F, 0.25F},   {"bricks/stone_long", 14.0F, 0.25F},
      {"bottles/green", 13.0F, 0.48F},       {"bricks/wood_block", 11.75F, 0.75F},
      {"bricks/wood_block", 14.25F, 0.75F},  {"bricks/wood_plank", 13.0F, 1.12F},
      {"bricks/ice_block", 12.25F, 1.49F},   {"bricks/ice_block", 13.75F, 1.49F},
      {"bricks/ice_long", 13.0F, 1.49F},     {"bricks/stone_plank", 13.0F, 1.86F},
      {"bricks/wood_long", 12.5F, 2.23F},    {"bottles/blue", 13.5F, 2.46F},
      {"bottles/brown", 15.4F, 0.48F},       {"bricks/wood_long", 16.6F, 0.25F},
      {"bricks/ice_plank", 16.6F, 0.62F},    {"effects/dust_puff", 11.1F, 0.2F},
      {"effects/glass_shard", 15.9F, 0.08F}, {"effects/glass_shard", 16.1F, 0.06F},
      {"balls/ball1", 7.5F, 4.2F},           {"effects/dust_puff", 6.8F, 4.05F},
  };
  for (const auto& item : level) {
    drawWorldSprite(screen.get(), sprites, view, item);
  }
  // Interface sprites are placed in screen pixels at their own size, without the world's scale.
  // The temporary surface lives until drawAt returns.
  drawAt(screen.get(), sprites.load("ui/pause").get(), 16, 16);
  drawAt(screen.get(), sprites.load("ui/retry").get(), 104, 16);
  savePng(screen.get(), path);
}

// A picture on the interface, at its top-left corner in screen pixels.
struct ScreenSprite {
  const char* name;
  int left;
  int top;
  float scale;
};

std::vector<ScreenSprite> levelMapTiles() {
  std::vector<ScreenSprite> tiles;
  for (int i = 0; i < 8; ++i) {
    // Four columns and two rows: tile 5 lands in column 1 of row 1, at 227, 410.
    const int left = 95 + (i % 4) * 132;
    const int top = 250 + (i / 4) * 160;
    tiles.push_back({"ui/level_button", left, top, 1.0F});
    if (i < 5) {
      for (int s = 0; s < 3; ++s) {
        // Varies the count so that several states show: tiles 0 to 4 get 3, 2, 1, 3 and 2 full
        // stars. They are added after their button and so are drawn over it.
        tiles.push_back({s < 3 - i % 3 ? "ui/star_full" : "ui/star_empty", left + 7 + s * 33, top + 112, 0.28F});
      }
    } else {
      tiles.push_back({"ui/lock", left + 31, top + 25, 0.6F});
    }
  }
  return tiles;
}

void writeMockMenu(const SpriteFolder& sprites, const std::string& path) {
  const WorldView view{72.0F, 640.0F};
  Surface screen = makeCanvas(screenWidth, screenHeight, 0xFF000000);
  drawBackdrop(screen.get(), sprites, view, "forest");
  std::vector<ScreenSprite> items = {
      {"ui/title_banner", 290, 18, 1.0F}, {"ui/panel", 60, 210, 1.0F},         {"ui/panel_small", 780, 210, 1.0F},
      {"ui/star_full", 822, 260, 0.8F},   {"ui/star_full", 932, 240, 0.9F},    {"ui/star_empty", 1054, 260, 0.8F},
      {"ui/home", 820, 380, 1.0F},        {"ui/retry", 940, 380, 1.0F},        {"ui/next", 1060, 380, 1.0F},
      {"ui/button_wide", 850, 470, 1.0F}, {"ui/world_forest", 740, 40, 0.45F}, {"ui/world_desert", 920, 40, 0.45F},
      {"ui/lock", 1005, 60, 0.5F},        {"ui/sound_on", 40, 30, 1.0F},       {"ui/music_off", 130, 30, 1.0F},
      {"ui/store", 1160, 30, 1.0F},       {"ui/share", 900, 600, 1.0F},        {"ui/skip", 990, 600, 1.0F},
      {"ui/quit", 1080, 600, 1.0F},       {"ui/close", 1170, 600, 1.0F},       {"ui/button_round", 810, 600, 0.8F},
      {"ui/checkmark", 1120, 470, 1.0F},  {"ui/video_badge", 1190, 470, 1.0F}, {"ui/play", 720, 600, 1.0F},
  };
  const auto tiles = levelMapTiles();
  // Appended after the panels, because later items cover earlier ones.
  items.insert(items.end(), tiles.begin(), tiles.end());
  for (const auto& item : items) {
    drawAt(screen.get(), sprites.loadScaled(item.name, item.scale).get(), item.left, item.top);
  }
  savePng(screen.get(), path);
}

}  // namespace

int main(int argc, char** argv) {
  sg::SpriteSheetOptions options;
  if (auto exitCode = sg::parseSpriteSheetOptions(argc, argv, options)) return *exitCode;
  // Binds by position, not by name: the order must match the members of SpriteSheetOptions, or
  // paths of the same type would be swapped without an error.
  const auto& [spritesDir, sheetPath, levelPath, menuPath, world] = options;

  // Returns the formats that are ready, so zero means that PNG support did not start.
  if (IMG_Init(IMG_INIT_PNG) == 0) {
    std::cerr << "cannot start SDL2_image: " << IMG_GetError() << '\n';
    return 1;
  }
  try {
    const SpriteFolder sprites{spritesDir};
    // Runs whatever the other options say and loads each sprite found, so a bad one stops the tool
    // before the mock screens are drawn. An empty path skips its mock screen.
    writeContactSheet(sprites, sheetPath);
    if (!levelPath.empty()) {
      writeMockLevel(sprites, world, levelPath);
    }
    if (!menuPath.empty()) {
      writeMockMenu(sprites, menuPath);
    }
  } catch (const std::exception& failure) {
    std::cerr << "sprite_sheet: " << failure.what() << '\n';
    // The surfaces belong to the calls inside the try block and are already freed when control
    // gets here, so SDL2_image is shut down after them.
    IMG_Quit();
    return 1;
  }
  IMG_Quit();
  return 0;
}
