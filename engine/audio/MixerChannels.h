#pragma once
// The open sound device: one SDL_mixer channel per sounding voice, more allocated as needed.
// A channel whose sound has finished is free for the next voice; each channel remembers the
// voice it was last given to, so a voice whose channel moved on no longer counts as playing.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceLink.h"

namespace sg {

class MixerChannels {
 public:
  /// Opens the sound device; nullptr (after one log line) when there is none or SDL's dummy
  /// driver was chosen. AudioSystem::create calls it.
  static std::unique_ptr<MixerChannels> open();
  /// Halts every channel and closes the device.
  ~MixerChannels();
  MixerChannels(const MixerChannels&) = delete;
  MixerChannels& operator=(const MixerChannels&) = delete;

  /// Plays `samples` from the start for `voice` (volume 0..1), on its channel when it still holds one.
  void play(const std::shared_ptr<VoiceLink>& voice, Mix_Chunk& samples, float volume);
  void stop(VoiceLink& voice);
  bool isPlaying(const VoiceLink& voice) const;
  /// Pauses or resumes every channel where it stands.
  void pauseAll(bool paused);

 private:
  MixerChannels();
  bool holds(const VoiceLink& voice) const;
  int freeChannel();

  std::vector<std::weak_ptr<const VoiceLink>> owners_;  // by channel
};

}  // namespace sg
