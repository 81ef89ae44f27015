#pragma once
// Clip lengths read from file headers, so silent mode needs no decoder.

#include <filesystem>
#include <optional>
#include <string_view>

namespace sg {

/// The playing time in seconds of a WAV (PCM or with a "fact" chunk) or Ogg Vorbis file's bytes;
/// nothing when the bytes are neither. Called by ClipLibrary when no mixer is open.
std::optional<double> clipLengthSeconds(std::string_view bytes);
/// The same for a file, reading only what the answer needs: a WAV's chunk headers, an Ogg file's
/// first page and its last 64 KiB (where the last page starts). Called by ClipLibrary at load.
std::optional<double> clipFileLengthSeconds(const std::filesystem::path& file);

}  // namespace sg
