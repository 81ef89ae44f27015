#pragma once
// Sound on SDL_mixer, or silent mode: without a device (headless runs, CI, no sound card) nothing
// is heard, and each voice runs a virtual playhead over its clip's length so that isPlaying()
// behaves as it would with sound. Headless runs always choose silent mode, so a run advances
// voices by its fixed frame time and stays reproducible.
//
// AudioSources find the system through active(): the most recently created one still alive
// (the engine owns it; engine/core offers no way to reach its audio backend).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/MixerChannels.h"
#include "engine/audio/VoiceLink.h"
#include "engine/core/Backends.h"

namespace sg {

class AudioSystem : public AudioBackend {
 public:
  /// `wantDevice`: open the sound device, falling back to silent mode (with one log line) when
  /// there is none; false: silent mode. Clips are read from `contentDir`. The caller owns the result.
  static std::unique_ptr<AudioSystem> create(bool wantDevice, std::filesystem::path contentDir = SLINGSHOT_CONTENT_DIR);
  /// Stops every voice; sources that outlive the system fall silent.
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// The system AudioSource plays through, or nullptr when none exists.
  static AudioSystem* active();
  /// False in silent mode.
  bool hasDevice() const { return device_ != nullptr; }

  /// Advances silent voices by `realSeconds` (the engine calls it once a frame).
  void update(float realSeconds) override;
  /// Pauses every voice (the device's channels, the silent playheads) while held; resumes them after.
  void setHeld(bool held) override;
  /// Loads every clip the scene names (headers only in silent mode, decoded with a device).
  void prepare(const SceneAssets& assets) override;

  /// Plays clip `clip` from its start for `voice` (AudioSource::play); a missing clip stops the voice.
  void play(const std::shared_ptr<VoiceLink>& voice, const std::string& clip, bool loop, float volume);
  void stop(VoiceLink& voice);
  bool isPlaying(const VoiceLink& voice) const;

 private:
  AudioSystem(std::unique_ptr<MixerChannels> device, std::filesystem::path contentDir);
  void adopt(const std::shared_ptr<VoiceLink>& voice);

  std::unique_ptr<MixerChannels> device_;  // declared before clips_: chunks are freed before the mixer closes
  ClipLibrary clips_;
  // Voices are owned and let go on the game thread only: a voice whose link update has just seen
  // unexpired lives to the end of that update, and is reached through its plain pointer.
  struct Voice {
    std::weak_ptr<VoiceLink> link;
    VoiceLink* voice = nullptr;
  };
  std::vector<Voice> voices_;
  bool held_ = false;
};

}  // namespace sg
