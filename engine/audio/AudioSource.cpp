// AudioSource: the game's handle on a voice of the active AudioSystem.

#include "engine/audio/AudioSystem.h"
#include "game/platform/audio.h"

namespace sg {

AudioSource::~AudioSource() { stop(); }

void AudioSource::play() {
  AudioSystem* system = AudioSystem::active();
  if (!system || !isActiveAndEnabled()) return;
  if (!voice_) voice_ = std::make_shared<VoiceLink>();
  system->play(voice_, clip, loop, volume);
}

void AudioSource::stop() {
  if (voice_ && voice_->system) voice_->system->stop(*voice_);
}

bool AudioSource::isPlaying() const { return voice_ && voice_->system && voice_->system->isPlaying(*voice_); }

void AudioSource::onEnable() {
  if (!voice_) voice_ = std::make_shared<VoiceLink>();  // made with the object, not on a frame that plays
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace sg
