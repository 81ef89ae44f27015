#pragma once
// Clip lengths read from file headers, so silent mode needs no decoder.

#include <optional>
#include <string_view>

namespace sg {

/// The playing time in seconds of a WAV (PCM or with a "fact" chunk) or Ogg Vorbis file's bytes;
/// nothing when the bytes are neither. Called by ClipLibrary when no mixer is open.
std::optional<double> clipLengthSeconds(std::string_view bytes);

}  // namespace sg
