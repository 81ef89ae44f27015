#pragma once
// Clips by asset name ("audio/whoosh" is content/audio/whoosh.wav, else .ogg), loaded once.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace sg {

class ClipLibrary {
 public:
  /// `decode`: load samples for the open mixer; otherwise only read each clip's length.
  ClipLibrary(std::filesystem::path contentDir, bool decode);

  /// The clip named `name`, or nullptr when it is missing or unreadable (logged once per name).
  /// The library owns the clip; it lives as long as the library.
  const AudioClip* find(const std::string& name);

 private:
  std::unique_ptr<AudioClip> load(const std::string& name) const;
  std::unique_ptr<AudioClip> loadFile(const std::filesystem::path& file, const std::string& name) const;

  std::filesystem::path contentDir_;
  bool decode_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;  // nullptr: missing
};

}  // namespace sg
