#pragma once
// A loaded clip: its length, and its samples when a mixer is open.

#include <SDL_mixer.h>

#include <memory>

namespace sg {

struct MixChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct AudioClip {
  double seconds = 0;
  std::unique_ptr<Mix_Chunk, MixChunkDeleter> samples;  ///< nullptr in silent mode
};

}  // namespace sg
