#pragma once
// How the desktop advertising service serves (the --ads flag and the SLINGSHOT_ADS setting).

#include <optional>
#include <string>
#include <string_view>

namespace sg {

enum class AdsMode {
  House,    ///< the game's own house ads: loads take a moment, cards play in real time
  Fail,     ///< every load fails with a message
  Instant,  ///< loads complete at once and a video can be finished by a press (tests, replays)
  Off,      ///< no service: nothing ever loads or shows
};

/// The mode named `name` ("house", "fail", "instant", "off"), or nothing for another name.
std::optional<AdsMode> adsModeNamed(std::string_view name);
/// The names, for help texts and error messages: "house, fail, instant, off".
std::string adsModeNames();

}  // namespace sg
