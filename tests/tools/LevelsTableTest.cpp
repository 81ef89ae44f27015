// The table of levels: a row per level with what its solution found, "not solved" for a level
// without one, and a contact sheet with a tile for every level.

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/level_solver/ContactSheet.h"
#include "tools/level_solver/LevelsTable.h"

namespace sg {
namespace {

class LevelsTableTest : public ::testing::Test {
 protected:
  LevelsTableTest() {
    std::filesystem::create_directories(solutions);
    // Only level 1 gets a solution, which leaves level 2 to show the row without one.
    std::filesystem::copy_file(std::filesystem::path(SLINGSHOT_CONTENT_DIR) / "solutions" / "1.json",
                               solutions / "1.json");
  }
  ~LevelsTableTest() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("slingshot-table-" + std::to_string(::getpid()));
  std::filesystem::path solutions = dir / "solutions";
};

TEST_F(LevelsTableTest, ListsEveryLevelWithItsSolutionOrItsLackOfOne) {
  // The picture's name is passed as plain text and comes back unchanged in the image link checked
  // below.
  LevelsTable::write(SLINGSHOT_CONTENT_DIR, solutions, {1, 2}, dir / "levels.md", "levels.png");
  std::ifstream in(dir / "levels.md");
  std::stringstream text;
  text << in.rdbuf();
  std::string table = text.str();
  // The leading newline ties the match to the start of a row, and the text stops before the
  // remaining columns, which are not checked here.
  EXPECT_NE(table.find("\n| 1 | wood | 3 | 1 | 1 shot | 3 | "), std::string::npos) << table;
  EXPECT_NE(table.find("\n| 2 | wood; bursting blocks, baked fragments | 4 | 2 | not solved |"), std::string::npos)
      << table;
  EXPECT_NE(table.find("![The start frame of every level](levels.png)"), std::string::npos);
}

TEST_F(LevelsTableTest, ContactSheetHasATileForEveryLevel) {
  // Level 1 is listed twice to make a sixth tile, enough to start a second row.
  ContactSheet::write(SLINGSHOT_CONTENT_DIR, {1, 2, 3, 4, 5, 1}, dir / "sheet.png");
  SDL_Surface* sheet = IMG_Load((dir / "sheet.png").c_str());
  ASSERT_NE(sheet, nullptr) << IMG_GetError();
  // Each column is a tile plus a gap, and one more gap closes the row.
  EXPECT_EQ(sheet->w, ContactSheet::Columns * (ContactSheet::TileWidth + ContactSheet::Gap) + ContactSheet::Gap);
  // Only a lower bound: two rows of tiles and something more for the space around them.
  EXPECT_GT(sheet->h, 2 * ContactSheet::TileHeight) << "six levels take two rows";
  SDL_FreeSurface(sheet);
}

}  // namespace
}  // namespace sg
