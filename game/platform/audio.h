#pragma once
// Audio sources playing clips loaded by name ("audio/whoosh"). Without an audio
// device the game runs silently and isPlaying() still follows the clip's length.

#include <memory>
#include <string>

#include "game/platform/scene.h"

namespace sg {

struct VoiceLink;

class AudioSource : public Component {
 public:
  ~AudioSource() override;
  std::string clip;  ///< asset name, e.g. "audio/music_forest"
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1;

  /// Starts the clip from its beginning.
  void play();
  void stop();
  bool isPlaying() const;

  void start() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  std::shared_ptr<VoiceLink> voice_;
};

}  // namespace sg
