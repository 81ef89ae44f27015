/*
 * Turns an asset name into a clip on first request and keeps the answer. find() calls load(),
 * which checks the name and picks the file, then loadFile(), which decodes samples or reads only
 * the length. Decoding needs the mixer open, since Mix_LoadWAV converts to its output format.
 */
#include "engine/audio/ClipLibrary.h"

#include <fstream>
#include <iterator>

#include "engine/audio/ClipLength.h"
#include "engine/core/Log.h"

namespace sg {

namespace {

// Compares whole path parts, so "a/../b" is refused while "a..b" passes.
bool staysInContent(const std::filesystem::path& name) {
  if (name.is_absolute()) return false;
  for (const auto& part : name)
    if (part == "..") return false;
  return true;
}

void logProblem(const std::string& name, const std::string& problem) {
  Log::warning("audio clip \"" + name + "\": " + problem);
}

// Divides the chunk's bytes by the mixer's output rate: at 44100 Hz, stereo, 16 bits, that is
// 176400 bytes a second, so 352800 bytes last 2 s. With no mixer open the rate stays 0 and so does
// the result.
double decodedSeconds(const Mix_Chunk& chunk) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  return bytesPerSecond > 0 ? chunk.alen / bytesPerSecond : 0;
}

}  // namespace

ClipLibrary::ClipLibrary(std::filesystem::path contentDir, bool decode)
    : contentDir_(std::move(contentDir)), decode_(decode) {}

const AudioClip* ClipLibrary::find(const std::string& name) {
  auto found = clips_.find(name);
  // A null result is stored as well, so a bad name costs one search of the disk, not one per play.
  if (found == clips_.end()) found = clips_.emplace(name, load(name)).first;
  return found->second.get();
}

std::unique_ptr<AudioClip> ClipLibrary::load(const std::string& name) const {
  if (name.empty()) {
    logProblem(name, "no clip set; it plays nothing");
    return nullptr;
  }
  if (!staysInContent(name)) {
    logProblem(name, "not a name under " + contentDir_.string());
    return nullptr;
  }
  std::filesystem::path base = contentDir_ / name;
  for (const char* extension : {".wav", ".ogg"}) {
    std::filesystem::path file = base;
    // Appends to the whole name; replace_extension would turn "step.1" into "step.wav".
    file += extension;
    if (std::filesystem::is_regular_file(file)) return loadFile(file, name);
  }
  logProblem(name, "no file " + base.string() + ".wav or .ogg; it plays nothing");
  return nullptr;
}

std::unique_ptr<AudioClip> ClipLibrary::loadFile(const std::filesystem::path& file, const std::string& name) const {
  auto clip = std::make_unique<AudioClip>();
  if (decode_) {
    clip->samples.reset(Mix_LoadWAV(file.c_str()));
    if (!clip->samples) {
      logProblem(name, file.string() + ": " + Mix_GetError() + "; it plays nothing");
      return nullptr;
    }
    clip->seconds = decodedSeconds(*clip->samples);
    return clip;
  }
  auto seconds = clipFileLengthSeconds(file);
  if (!seconds) {
    logProblem(name, file.string() + ": not a WAV or Ogg Vorbis file; it plays nothing");
    return nullptr;
  }
  clip->seconds = *seconds;
  return clip;
}

}  // namespace sg
