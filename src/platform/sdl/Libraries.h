#pragma once
// The sound library (SDL2_mixer) and the picture library (SDL2_image), opened at run time rather
// than linked: they and what they pull in (decoders of every sound and picture format, the sound
// servers' clients) cost the program's start several milliseconds each to load, before its first
// frame, which needs neither (its pictures are QOI, decoded here). A player's window opens them
// once the first frame shows; whatever needs one sooner opens it then.

#include <SDL.h>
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

// A picture file read (PNG and the other formats SDL2_image reads), as IMG_Load; null, with
// SDL's error set, where it cannot be read or the library is missing.
SDL_Surface* ReadPictureFile(const char* file);
// A PNG written, as IMG_SavePNG; not 0, with SDL's error set, where it cannot be.
int WritePng(SDL_Surface* surface, const char* file);
// Opens the picture library now, when nothing waits for it.
void OpenPictureLibrary();

}  // namespace platform::sdl
