/*
 * Binds the scene names of AudioSource's clip, loop, playOnAwake and volume to its members, with
 * clip marked as an audio asset.
 */
#include "engine/audio/AudioComponents.h"

#include "game/platform/audio.h"

namespace sg {

void registerAudioComponents(ComponentRegistry& registry) {
  registry.add<AudioSource>("AudioSource")
      .asset("clip", &AudioSource::clip, AssetKind::Audio)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("volume", &AudioSource::volume);
}

}  // namespace sg
