/*
 * Checks which save directory the store picks by default under different settings of three
 * environment variables. Each table row is one run: SetUp records the current values and installs
 * the row's, the test body compares the result or expects an exception, and TearDown puts the
 * recorded values back. The variables belong to the whole process, so two rows must not run at the
 * same time in one process.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace sg::testing {
namespace {

// SetUp's values array and saved_ are matched to these names by index, so all three must keep the
// same order.
constexpr std::array<const char*, 3> kVariables = {"SLINGSHOT_SAVE_DIR", "XDG_DATA_HOME", "HOME"};

struct Environment {
  const char* saveDir;
  const char* dataHome;
  const char* home;
  const char* expected;  // nullptr: no directory can be found
};

const Environment kEnvironments[] = {
    {"/saves", "/data", "/home/p", "/saves"},
    {nullptr, "/data", "/home/p", "/data/slingshot"},
    {"", "/data", "/home/p", "/data/slingshot"},
    {nullptr, nullptr, "/home/p", "/home/p/.local/share/slingshot"},
    {nullptr, "", "/home/p", "/home/p/.local/share/slingshot"},
    {nullptr, "relative/data", "/home/p", "/home/p/.local/share/slingshot"},
    {nullptr, nullptr, nullptr, nullptr},
};

// Sets the three variables for one case and puts the process environment back afterwards.
class DefaultDirectoryTest : public ::testing::TestWithParam<Environment> {
 protected:
  void SetUp() override {
    const std::array<const char*, 3> values = {GetParam().saveDir, GetParam().dataHome, GetParam().home};
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      const char* old = std::getenv(kVariables[i]);
      // Copied into a string because the pointer from getenv may become invalid once the variable
      // is changed. An unset variable is kept as nullopt, apart from one set to an empty string.
      saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
      set(kVariables[i], values[i] ? std::optional<std::string>(values[i]) : std::nullopt);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      set(kVariables[i], saved_[i]);
    }
  }

 private:
  static void set(const char* name, const std::optional<std::string>& value) {
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  std::array<std::optional<std::string>, 3> saved_;
};

TEST_P(DefaultDirectoryTest, FollowsTheFirstUsableVariable) {
  if (GetParam().expected == nullptr) {
    EXPECT_THROW(PrefsStore::defaultDirectory(), std::runtime_error);
  } else {
    EXPECT_EQ(PrefsStore::defaultDirectory(), std::filesystem::path(GetParam().expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Environments, DefaultDirectoryTest, ::testing::ValuesIn(kEnvironments));

}  // namespace
}  // namespace sg::testing
