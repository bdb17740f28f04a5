/*
 * Opens the mixer library by hand and fills a table of function pointers from it. LoadSoundLibrary
 * runs Load once, and Find looks up each name in turn. The reason string doubles as the success
 * flag: callers get the table only while it is empty, so a half-filled table never reaches them.
 */
#include "platform/sdl/SoundLibrary.h"

#include <dlfcn.h>

namespace platform::sdl {

namespace {

// The library's run-time name in Debian's libsdl2-mixer-2.0-0.
constexpr const char* LIBRARY = "libSDL2_mixer-2.0.so.0";

struct Loaded {
  SoundLibrary library;
  std::string reason;  // empty once loaded
};

template <typename Function>
bool Find(void* handle, const char* name, Function& function, std::string& reason) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (!function) reason = std::string(LIBRARY) + " has no " + name;
  return function != nullptr;
}

Loaded Load() {
  Loaded loaded;
  // Kept open to the end: a chunk freed at exit still needs its code.
  void* handle = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* error = dlerror();
    loaded.reason = error ? error : std::string("cannot load ") + LIBRARY;
    return loaded;
  }
  SoundLibrary& l = loaded.library;
  std::string& r = loaded.reason;
  // The && chain stops at the first name not found, so the reason names that one and the pointers
  // after it stay null.
  bool found = Find(handle, "Mix_OpenAudio", l.OpenAudio, r) && Find(handle, "Mix_CloseAudio", l.CloseAudio, r) &&
               Find(handle, "Mix_AllocateChannels", l.AllocateChannels, r) &&
               Find(handle, "Mix_LoadWAV_RW", l.LoadWAV_RW, r) && Find(handle, "Mix_FreeChunk", l.FreeChunk, r) &&
               Find(handle, "Mix_Volume", l.Volume, r) && Find(handle, "Mix_PlayChannelTimed", l.PlayChannelTimed, r) &&
               Find(handle, "Mix_Playing", l.Playing, r);
  if (!found) dlclose(handle);
  return loaded;
}

}  // namespace

const SoundLibrary* LoadSoundLibrary(std::string& reason) {
  // The static keeps a failure as well as a success: later calls don't try again but get the same
  // reason.
  static const Loaded loaded = Load();
  reason = loaded.reason;
  return loaded.reason.empty() ? &loaded.library : nullptr;
}

}  // namespace platform::sdl
