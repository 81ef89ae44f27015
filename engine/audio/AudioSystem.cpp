/*
 * Plays clips for voices, through mixer channels when a device is open, otherwise by advancing a
 * playhead so that playing still ends on time. A voice is adopted by the system that plays it, and
 * silent playback needs update() on each frame to finish.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace sg {

namespace {
std::vector<AudioSystem*>& liveSystems() {
  static std::vector<AudioSystem*> systems;  // creation order; active() is the last
  return systems;
}
}  // namespace

std::unique_ptr<AudioSystem> AudioSystem::create(bool wantDevice, std::filesystem::path contentDir) {
  auto device = wantDevice ? MixerChannels::open() : nullptr;
  return std::unique_ptr<AudioSystem>(new AudioSystem(std::move(device), std::move(contentDir)));
}

AudioSystem::AudioSystem(std::unique_ptr<MixerChannels> device, std::filesystem::path contentDir)
    : device_(std::move(device)), clips_(std::move(contentDir), device_ != nullptr) {
  liveSystems().push_back(this);
}

AudioSystem::~AudioSystem() {
  for (const Voice& v : voices_)
    if (auto voice = v.link.lock()) {
      stop(*voice);
      // The voice can outlive this system, so its back pointer is cleared; AudioSource checks it
      // before calling.
      voice->system = nullptr;
    }
  std::erase(liveSystems(), this);
}

AudioSystem* AudioSystem::active() { return liveSystems().empty() ? nullptr : liveSystems().back(); }

void AudioSystem::setHeld(bool held) {
  held_ = held;
  if (device_) device_->pauseAll(held);
}

void AudioSystem::update(float realSeconds) {
  // Must come before the loop, which follows raw pointers that dangle once their link has expired.
  std::erase_if(voices_, [](const Voice& v) { return v.link.expired(); });
  if (device_ || held_) return;
  for (const Voice& v : voices_) {
    VoiceLink& voice = *v.voice;
    if (!voice.sounding) continue;
    voice.playhead += realSeconds;
    if (voice.playhead < voice.length) continue;
    // A loop carries its overshoot over: length 2 and playhead 2.4 resume at 0.4. A zero-length
    // loop matches neither branch and stays sounding, which also keeps fmod from dividing by zero.
    if (voice.loop && voice.length > 0) {
      voice.playhead = std::fmod(voice.playhead, voice.length);
    } else if (!voice.loop) {
      voice.sounding = false;
    }
  }
}

void AudioSystem::prepare(const SceneAssets& assets) {
  for (const std::string& clip : assets.clips) clips_.find(clip);
}

void AudioSystem::play(const std::shared_ptr<VoiceLink>& voice, const std::string& clip, bool loop, float volume) {
  adopt(voice);
  // Stopping before the lookup means a clip that isn't found leaves the voice silent.
  stop(*voice);
  const AudioClip* found = clips_.find(clip);
  if (!found) return;
  voice->loop = loop;
  if (device_) {
    device_->play(voice, *found->samples, volume);
  } else {
    voice->length = found->seconds;
    voice->playhead = 0;
    voice->sounding = true;
  }
}

void AudioSystem::stop(VoiceLink& voice) {
  if (device_) device_->stop(voice);
  voice.sounding = false;
}

bool AudioSystem::isPlaying(const VoiceLink& voice) const {
  return device_ ? device_->isPlaying(voice) : voice.sounding;
}

void AudioSystem::adopt(const std::shared_ptr<VoiceLink>& voice) {
  if (voice->system == this) return;
  if (voice->system) voice->system->stop(*voice);
  voice->system = this;
  voices_.push_back({voice, voice.get()});
}

}  // namespace sg
