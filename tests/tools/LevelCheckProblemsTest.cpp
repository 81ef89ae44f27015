// The level check names what is wrong with a level: level 1 as shipped passes, and each fault
// put into it is reported with the objects involved.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/level_check/LevelCheck.h"

namespace sg {
namespace {

using Part = LevelCheck::Part;
using Json = nlohmann::json;

// One way to spoil level 1. `part` is the only check run on it, and `reported` is a piece of the
// expected message, not the whole.
struct Fault {
  const char* name;
  Part part;
  Json change;  // objects added to level 1; a member "override" changes an included one
  const char* reported;
};

class LevelCheckProblemsTest : public ::testing::TestWithParam<Fault> {
 protected:
  LevelCheckProblemsTest() {
    std::filesystem::create_directories(dir);
    // Works on a copy, so that changing level 1 leaves the shipped content alone.
    std::filesystem::copy(SLINGSHOT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
  }
  ~LevelCheckProblemsTest() override { std::filesystem::remove_all(dir); }

  void changeLevelOne(const Json& objects) {
    std::filesystem::path scene = content / "scenes" / "1.json";
    // The reading stream is a temporary that closes at the end of this statement, before the same
    // file is opened for writing and emptied.
    Json level = Json::parse(std::ifstream(scene));
    // Appended at the end, so an "override" entry comes after the objects already in the list.
    for (const Json& object : objects) level["objects"].push_back(object);
    std::ofstream(scene) << level.dump();
  }

  // The name of a parameterised test contains a slash, as in
  // "IsReportedWithWhatItConcerns/SunkBrick", so the folder is nested and needs
  // create_directories.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("slingshot-check-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::path content = dir / "content";
};

TEST_F(LevelCheckProblemsTest, LevelOneAsShippedHasNoProblem) {
  EXPECT_EQ(LevelCheck::problems(content, 1, {Part::Overlaps, Part::StandsStill, Part::CameraReach}),
            std::vector<std::string>{});
}

TEST_P(LevelCheckProblemsTest, IsReportedWithWhatItConcerns) {
  changeLevelOne(GetParam().change);
  std::vector<std::string> problems = LevelCheck::problems(content, 1, {GetParam().part});
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  // Searches all the messages joined together, so further problems from the same part do not fail
  // the test; the full text is printed if the expected one is absent.
  EXPECT_NE(all.find(GetParam().reported), std::string::npos) << all;
}

// Each change aims at one part. The second bottle hangs at y = 2 and breaks when it falls, hence
// "1 of 2"; the plank starts tilted by 20 degrees and cannot rest; the camera limit of -6 keeps it
// from the bottle at x = 5; the far bottle stands at x = 80; and "heavy" is text where a number
// belongs, so the level fails to load. The last argument names each test after its fault, so the
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, LevelCheckProblemsTest,
    ::testing::Values(
        Fault{
            "SunkBrick", Part::Overlaps,
            Json::parse(
                R"([{"template": "templates/level_wood_block.json", "name": "sunk_block", "position": [4.5, -3.75]}])"),
            "wood_block1 and sunk_block overlap by 0.25 m at the start"},
        Fault{"BottleInTheAir", Part::StandsStill,
              Json::parse(
                  R"([{"template": "templates/level_bottle_blue.json", "name": "floating", "position": [0, 2]}])"),
              "1 of 2 bottles broke before any shot"},
        Fault{"LeaningPlank", Part::StandsStill,
              Json::parse(R"([{"template": "templates/level_wood_long.json", "name": "leaning", "position": [0, -3.2],
                              "rotation": 20}])"),
              "leaning moved"},
        Fault{"CameraHeldLeft", Part::CameraReach,
              Json::parse(R"([{"override": "Main Camera", "components": [{"type": "PanZoom", "rightlimit": -6}]}])"),
              "bottle_green1 at (5.00, -2.78) is out of the camera's reach at its closest zoom"},
        Fault{"BottleFarAway", Part::Framing,
              Json::parse(R"([{"template": "templates/level_bottle_blue.json", "name": "far", "position": [80, 0]}])"),
              "far is not wholly on the screen in the start frame at 1280x720"},
        Fault{"BadField", Part::Overlaps, Json::parse(R"([{"template": "templates/level_wood_block.json", "name": "bad",
                              "components": [{"type": "Rigidbody2D", "mass": "heavy"}]}])"),
              "does not load: "}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sg
