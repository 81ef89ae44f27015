/*
 * Opens SDL audio and hands mixer channels to voices. The pairing is kept on both sides: a voice
 * stores its channel number and owners_ stores the voice by channel, and holds() accepts it only
 * when the two agree. play() reuses a held channel or takes one from freeChannel(); stop() and
 * isPlaying() pass over a voice that has lost its channel.
 */
#include "engine/audio/MixerChannels.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace sg {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kSampleRate = 44100;
constexpr int kChunkFrames = 1024;

bool isSilentDriver(const char* driver) {
  std::string_view name = driver ? driver : "";
  return name == "dummy" || name == "disk";
}
}  // namespace

std::unique_ptr<MixerChannels> MixerChannels::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warning(std::string("sound: no audio device (") + SDL_GetError() + "); the game runs silently");
    return nullptr;
  }
  if (isSilentDriver(SDL_GetCurrentAudioDriver())) {
    Log::info(std::string("sound: the ") + SDL_GetCurrentAudioDriver() +
              " audio driver is in use; the game runs silently");
    // SDL counts subsystem starts, so each failure after the first step gives its start back; on
    // success the destructor does.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    Log::warning(std::string("sound: the audio device did not open (") + Mix_GetError() + "); the game runs silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // without it .ogg clips fail to load and say so; .wav still plays
  return std::unique_ptr<MixerChannels>(new MixerChannels());
}

MixerChannels::MixerChannels() : owners_(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels))) {}

MixerChannels::~MixerChannels() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerChannels::play(const std::shared_ptr<VoiceLink>& voice, Mix_Chunk& samples, float volume) {
  int channel = holds(*voice) ? voice->channel : freeChannel();
  Mix_HaltChannel(channel);
  // Scales 0..1 to SDL_mixer's 0..128, so 0.25 becomes 32. The clamp matters below zero too:
  // Mix_Volume only queries on a negative value, which would leave the channel at its last voice's
  // volume.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, &samples, voice->loop ? -1 : 0) < 0) {
    Log::warning(std::string("sound: a clip did not play (") + Mix_GetError() + ")");
    return;
  }
  voice->channel = channel;
  owners_[static_cast<std::size_t>(channel)] = voice;
}

void MixerChannels::stop(VoiceLink& voice) {
  if (holds(voice)) Mix_HaltChannel(voice.channel);
}

void MixerChannels::pauseAll(bool paused) {
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

bool MixerChannels::isPlaying(const VoiceLink& voice) const { return holds(voice) && Mix_Playing(voice.channel); }

// Say voice A finished on channel 3 and B was given it: A still stores 3, but owners_[3] is B, so
// stopping A cannot cut B off.
bool MixerChannels::holds(const VoiceLink& voice) const {
  return voice.channel >= 0 && static_cast<std::size_t>(voice.channel) < owners_.size() &&
         owners_[static_cast<std::size_t>(voice.channel)].lock().get() == &voice;
}

// Paused channels still count as playing, so a held game's sounds keep theirs. When all 16 are
// busy it asks for 32 and returns 16, the first new index; owners_ must grow with the mixer, as
// play() indexes it by channel.
int MixerChannels::freeChannel() {
  int count = static_cast<int>(owners_.size());
  for (int channel = 0; channel < count; ++channel)
    if (!Mix_Playing(channel)) return channel;
  owners_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::max(count * 2, kFirstChannels))));
  return count;
}

}  // namespace sg
