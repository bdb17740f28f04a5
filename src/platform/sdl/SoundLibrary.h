#pragma once
// The sound library (SDL2_mixer), opened when the game first needs sound rather than linked at
// start: it and what it pulls in (its decoders and synthesisers, the sound servers' clients) cost
// the program's start several milliseconds to load, before its first frame.

#include <SDL_mixer.h>

#include <string>

namespace platform::sdl {

struct SoundLibrary {
  int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize) = nullptr;
  void (*CloseAudio)() = nullptr;
  int (*AllocateChannels)(int channels) = nullptr;
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* source, int freeSource) = nullptr;
  void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
  int (*Volume)(int channel, int volume) = nullptr;
  int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
  int (*Playing)(int channel) = nullptr;
};

// Loaded on the first call and kept for the whole process (its chunks and channels outlive any
// one backend). Null, with the reason, where the library or one of its functions is missing.
const SoundLibrary* LoadSoundLibrary(std::string& reason);

}  // namespace platform::sdl
