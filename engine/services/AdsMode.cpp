/*
 * Keeps mode names and values in one table, from which both the lookup and the help text are made,
 * so the two cannot disagree.
 */
#include "engine/services/AdsMode.h"

#include <array>
#include <utility>

namespace sg {

namespace {
// The size is written out, so a fifth entry needs it raised.
constexpr std::array<std::pair<std::string_view, AdsMode>, 4> kModes{{
    {"house", AdsMode::House},
    {"fail", AdsMode::Fail},
    {"instant", AdsMode::Instant},
    {"off", AdsMode::Off},
}};
}  // namespace

std::optional<AdsMode> adsModeNamed(std::string_view name) {
  for (const auto& [modeName, mode] : kModes)
    if (modeName == name) return mode;
  return std::nullopt;
}

std::string adsModeNames() {
  std::string names;
  for (const auto& [modeName, mode] : kModes) names += (names.empty() ? "" : ", ") + std::string(modeName);
  return names;
}

}  // namespace sg
