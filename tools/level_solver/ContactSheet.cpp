/*
 * Builds one PNG page of small level pictures. Each level is started in its own run and drawn for
 * one frame at full size into an offscreen surface. That surface is then shrunk into a cell of a
 * page filled row by row, with the level number centred in the strip below it. A failure to render
 * a number, open the font or scale a frame throws, so no sheet is saved.
 */
#include "tools/level_solver/ContactSheet.h"

#include <SDL2/SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "tools/level_solver/LevelRun.h"

namespace sg {

namespace {

constexpr int LabelHeight = 30;
constexpr SDL_Color LabelColour{60, 40, 20, 255};
constexpr Uint8 Paper[] = {250, 244, 228};

/// The level number written under its tile.
void label(SDL_Surface* sheet, TTF_Font* font, int level, int x, int y) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> text(
      TTF_RenderUTF8_Blended(font, ("Level " + std::to_string(level)).c_str(), LabelColour), SDL_FreeSurface);
  if (!text) throw std::runtime_error(std::string("cannot write a level number: ") + TTF_GetError());
  SDL_Rect at{x + (ContactSheet::TileWidth - text->w) / 2, y + ContactSheet::TileHeight + (LabelHeight - text->h) / 2,
              text->w, text->h};
  SDL_BlitSurface(text.get(), nullptr, sheet, &at);
}

}  // namespace

void ContactSheet::write(const std::filesystem::path& content, const std::vector<int>& levels,
                         const std::filesystem::path& path) {
  // Rounds up so that a part-filled last row still gets its height: 7 levels give (7 + 4) / 5 = 2
  // rows, 5 levels give 1.
  int rows = (static_cast<int>(levels.size()) + Columns - 1) / Columns;
  OffscreenTarget sheet(Columns * (TileWidth + Gap) + Gap, rows * (TileHeight + LabelHeight + Gap) + Gap);
  SDL_Surface* page = sheet.surface();
  SDL_FillRect(page, nullptr, SDL_MapRGB(page->format, Paper[0], Paper[1], Paper[2]));
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL2_ttf does not start: ") + TTF_GetError());
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
      TTF_OpenFont((content / "fonts" / "DejaVuSans-Bold.ttf").c_str(), 18), TTF_CloseFont);
  if (!font) throw std::runtime_error((content / "fonts" / "DejaVuSans-Bold.ttf").string() + ": " + TTF_GetError());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Declared outside the inner block so that its pixels outlive the level run and can be scaled
    // afterwards.
    OffscreenTarget frame(FrameWidth, FrameHeight);
    {
      LevelRun run(content, levels[i], 1, FrameWidth, FrameHeight);
      run.engine().setRender(std::make_unique<Renderer>(frame.renderer(), AssetFiles(content)));
      run.frames(1);
      // SDL may queue draw calls until the present, so this comes before the surface is read.
      SDL_RenderPresent(frame.renderer());
      run.engine().setRender(nullptr);  // it draws on the frame: it goes first
    }
    // Index 6 lands in column 1 of row 1: x = 6 + 326 = 332, y = 6 + 216 = 222.
    int x = Gap + static_cast<int>(i % Columns) * (TileWidth + Gap);
    int y = Gap + static_cast<int>(i / Columns) * (TileHeight + LabelHeight + Gap);
    SDL_Rect tile{x, y, TileWidth, TileHeight};
    if (SDL_SoftStretchLinear(frame.surface(), nullptr, page, &tile) != 0)
      throw std::runtime_error("level " + std::to_string(levels[i]) +
                               ": cannot scale its start frame: " + SDL_GetError());
    label(page, font.get(), levels[i], x, y);
  }
  // The font must be closed while SDL2_ttf is still running, so it can't be left to the end of the
  // scope.
  font.reset();
  TTF_Quit();
  sheet.savePng(path);
}

}  // namespace sg
