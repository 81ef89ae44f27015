#pragma once
// What an AudioSource shares with the AudioSystem that plays it.

namespace sg {

class AudioSystem;

/// Owned by the AudioSource (shared_ptr); the system keeps weak links and clears `system` when it goes.
struct VoiceLink {
  AudioSystem* system = nullptr;  // the system this voice plays on, or nullptr
  int channel = -1;               // with a device: the mixer channel last given to this voice
  double length = 0;              // silent: seconds the clip lasts
  double playhead = 0;            // silent: seconds played so far
  bool loop = false;
  bool sounding = false;  // silent: the virtual playhead is running
};

}  // namespace sg
