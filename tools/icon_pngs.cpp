// Renders the game's SVG icon to PNG files for the desktop's icon theme, through SDL2_image, the
// loader the game uses: icon_pngs ICON.svg OUT_DIR NAME SIZE... writes OUT_DIR/SIZExSIZE/apps/NAME.png.
// The build runs it for the install; a picture that does not load stops it with the file's name.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: icon_pngs ICON.svg OUT_DIR NAME SIZE...\n";
    return 2;
  }
  const std::filesystem::path outDir = argv[2];
  const std::string name = argv[3];
  for (int i = 4; i < argc; ++i) {
    const int size = std::stoi(argv[i]);
    SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* picture = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
    if (file) SDL_RWclose(file);
    if (!picture) {
      std::cerr << argv[1] << ": does not load: " << IMG_GetError() << "\n";
      return 1;
    }
    const std::filesystem::path png =
        outDir / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / (name + ".png");
    std::filesystem::create_directories(png.parent_path());
    const bool saved = IMG_SavePNG(picture, png.c_str()) == 0;
    SDL_FreeSurface(picture);
    if (!saved) {
      std::cerr << png.string() << ": cannot write: " << IMG_GetError() << "\n";
      return 1;
    }
  }
  return 0;
}
