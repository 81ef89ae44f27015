// The layout of scene files the fragment tool writes.

#include "engine/services/FragmentJsonText.h"

#include <gtest/gtest.h>

namespace sg {
namespace {

using nlohmann::ordered_json;

// Whole output strings are compared, so spaces, line breaks and indentation all count. The first
// test formats a nested scene entry, where a value that fits stays on one line and a longer one
// opens with two more spaces per level. The collider object breaks but its points list fits, so
// breaking stops there. ordered_json keeps keys in the order they were read, which the expected
// text relies on. The table further down sends single values through the same call.
TEST(FragmentJsonText, ShortValuesStayOnTheirLineLongOnesBreakOnePerLine) {
  ordered_json entry = ordered_json::parse(R"({"name": "Plank", "position": [1, 2.5],
    "components": [{"type": "Rigidbody2D"}, {"type": "PolygonCollider2D", "points": [[0.123456, 0.25], [0.5, 0.25],
      [0.5, -0.25], [-0.5, -0.25], [-0.5, 0.125]]}, {"type": "MeshRenderer", "sprite": "bricks/wood_long"}]})");
  EXPECT_EQ(FragmentJsonText::format(entry), R"({
  "name": "Plank",
  "position": [1, 2.5],
  "components": [
    {"type": "Rigidbody2D"},
    {
      "type": "PolygonCollider2D",
      "points": [[0.123456, 0.25], [0.5, 0.25], [0.5, -0.25], [-0.5, -0.25], [-0.5, 0.125]]
    },
    {"type": "MeshRenderer", "sprite": "bricks/wood_long"}
  ]
})");
}

// The value is held as JSON so that decimals, integers, text and lists fit in one table.
struct NumberCase {
  const char* name;
  ordered_json value;
  const char* text;
};
void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

class FragmentJsonTextScalars : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FragmentJsonTextScalars, AreWrittenExactlyAndShortly) {
  EXPECT_EQ(FragmentJsonText::format(GetParam().value), GetParam().text);
}

// The kind of a number must survive: the decimal 2.0 keeps its ".0" while the integer 3 gets none.
// In the text case both the quotes and the closing backslash are escaped.
INSTANTIATE_TEST_SUITE_P(Values, FragmentJsonTextScalars,
                         ::testing::Values(NumberCase{"ShortestExactDecimal", 0.17064, "0.17064"},
                                           NumberCase{"WholeDecimalStaysDecimal", 2.0, "2.0"},
                                           NumberCase{"Integer", 3, "3"}, NumberCase{"Tiny", 4.4703e-08, "4.4703e-08"},
                                           NumberCase{"EscapedText", "say \"hi\"\\", R"("say \"hi\"\\")"},
                                           NumberCase{"EmptyList", ordered_json::array(), "[]"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sg
