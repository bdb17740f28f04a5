#pragma once
// The sound, picture and text libraries (SDL2_mixer, SDL2_image, SDL2_ttf), opened at run time
// rather than linked: they and what they pull in (decoders of every sound and picture format,
// the sound servers' clients, the font rasteriser and shaper) cost the program's start several
// milliseconds each to load, before its first frame, which needs none of them (its pictures are
// QOI, decoded here, and it writes no text). A player's window opens them once the first frame
// shows; whatever needs one sooner opens it then.

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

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

struct TextLibrary {
  int (*Init)() = nullptr;
  void (*Quit)() = nullptr;
  TTF_Font* (*OpenFont)(const char* file, int size) = nullptr;
  TTF_Font* (*OpenFontIndex)(const char* file, int size, long index) = nullptr;
  void (*CloseFont)(TTF_Font* font) = nullptr;
  void (*SetFontKerning)(TTF_Font* font, int allowed) = nullptr;
  int (*SetFontScriptName)(TTF_Font* font, const char* script) = nullptr;
  int (*SetFontDirection)(TTF_Font* font, TTF_Direction direction) = nullptr;
  int (*GlyphIsProvided32)(TTF_Font* font, Uint32 ch) = nullptr;
  int (*GlyphMetrics32)(TTF_Font* font, Uint32 ch, int* minx, int* maxx, int* miny, int* maxy, int* advance) = nullptr;
  int (*SizeUTF8)(TTF_Font* font, const char* text, int* w, int* h) = nullptr;
  SDL_Surface* (*RenderUTF8_Blended)(TTF_Font* font, const char* text, SDL_Color fg) = nullptr;
  int (*FontAscent)(const TTF_Font* font) = nullptr;
  int (*FontHeight)(const TTF_Font* font) = nullptr;
  int (*FontLineSkip)(const TTF_Font* font) = nullptr;
};

// The text library, loaded on the first call; null, with the reason, where it is missing.
const TextLibrary* LoadTextLibrary(std::string& reason);
// The loaded text library, for code that holds one of its fonts (so it is loaded).
inline const TextLibrary& Ttf() {
  std::string unused;
  return *LoadTextLibrary(unused);
}

}  // namespace platform::sdl
