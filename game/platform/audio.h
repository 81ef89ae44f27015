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
  float volume = 1;  ///< 0..1, applied when play() starts the clip

  /// Starts the clip from its beginning, replacing what this source was playing.
  void play();
  void stop();
  /// True while the clip sounds (without a device: until its length has passed).
  bool isPlaying() const;

  /// Plays the clip when playOnAwake is set.
  void onEnable() override;
  /// Stops the sound: a disabled or removed source is silent.
  void onDisable() override;

 private:
  std::shared_ptr<VoiceLink> voice_;
};

}  // namespace sg
