/*
 * Opens the SDL2 sound, picture and text libraries with dlopen and looks their functions up by
 * symbol name into tables of function pointers. Each loader runs once, to fill a function-local
 * static, so a failed load is remembered and not tried again. The sound and text tables are handed
 * out only when complete, else a null pointer and a reason; the picture table stays behind two
 * wrappers that report a failed load as an SDL error.
 */
#include "platform/sdl/Libraries.h"

#include <SDL_image.h>
#include <dlfcn.h>

namespace platform::sdl {

namespace {

// The libraries' run-time names in Debian's libsdl2-mixer-2.0-0 and libsdl2-image-2.0-0.
constexpr const char* SOUND_LIBRARY = "libSDL2_mixer-2.0.so.0";
constexpr const char* PICTURE_LIBRARY = "libSDL2_image-2.0.so.0";
constexpr const char* TEXT_LIBRARY = "libSDL2_ttf-2.0.so.0";

// A library opened for the whole process (a chunk or picture freed at exit still needs its
// code), and the functions looked up in it; `reason` is empty once all are there.
class Opened {
 public:
  // RTLD_NOW resolves every symbol here, so a broken dependency gives a reason now instead of
  // ending the program at a later call.
  explicit Opened(const char* name) : name_(name), handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) {
      const char* error = dlerror();
      reason = error ? error : std::string("cannot load ") + name;
    }
  }
  // Function is deduced from the field being filled, and the cast takes that type on trust: each
  // field's signature must match the library's own.
  template <typename Function>
  bool Find(const char* symbol, Function& function) {
    // Leaves the dlopen error in `reason`, which tells more than a missing symbol would.
    if (!handle_) return false;
    function = reinterpret_cast<Function>(dlsym(handle_, symbol));
    if (!function) reason = std::string(name_) + " has no " + symbol;
    return function != nullptr;
  }
  std::string reason;

 private:
  const char* name_;
  // Not closed when an Opened goes out of scope: the pointers looked up through it are called long
  // after.
  void* handle_;
};

struct LoadedSound {
  SoundLibrary library;
  std::string reason;
};

LoadedSound LoadSound() {
  LoadedSound loaded;
  Opened o(SOUND_LIBRARY);
  SoundLibrary& l = loaded.library;
  // The chain stops at the first symbol not found, so `reason` names that one and the fields after
  // it stay null.
  bool found = o.Find("Mix_OpenAudio", l.OpenAudio) && o.Find("Mix_CloseAudio", l.CloseAudio) &&
               o.Find("Mix_AllocateChannels", l.AllocateChannels) && o.Find("Mix_LoadWAV_RW", l.LoadWAV_RW) &&
               o.Find("Mix_FreeChunk", l.FreeChunk) && o.Find("Mix_Volume", l.Volume) &&
               o.Find("Mix_PlayChannelTimed", l.PlayChannelTimed) && o.Find("Mix_Playing", l.Playing);
  loaded.reason = found ? std::string() : o.reason;
  return loaded;
}

struct PictureLibrary {
  SDL_Surface* (*Load)(const char* file) = nullptr;
  int (*SavePNG)(SDL_Surface* surface, const char* file) = nullptr;
  std::string reason;
};

const PictureLibrary& Pictures() {
  static const PictureLibrary loaded = [] {
    PictureLibrary l;
    Opened o(PICTURE_LIBRARY);
    int (*init)(int) = nullptr;
    if (o.Find("IMG_Init", init) && o.Find("IMG_Load", l.Load) && o.Find("IMG_SavePNG", l.SavePNG)) {
      init(IMG_INIT_PNG);
    } else {
      // Both or neither: IMG_Load may have been found before IMG_SavePNG failed, and the wrappers
      // test only their own pointer.
      l.Load = nullptr;
      l.SavePNG = nullptr;
      l.reason = o.reason;
    }
    return l;
  }();
  return loaded;
}

struct LoadedText {
  TextLibrary library;
  std::string reason;
};

LoadedText LoadText() {
  LoadedText loaded;
  Opened o(TEXT_LIBRARY);
  TextLibrary& l = loaded.library;
  bool found = o.Find("TTF_Init", l.Init) && o.Find("TTF_Quit", l.Quit) && o.Find("TTF_OpenFont", l.OpenFont) &&
               o.Find("TTF_OpenFontIndex", l.OpenFontIndex) && o.Find("TTF_CloseFont", l.CloseFont) &&
               o.Find("TTF_SetFontKerning", l.SetFontKerning) && o.Find("TTF_SetFontScriptName", l.SetFontScriptName) &&
               o.Find("TTF_SetFontDirection", l.SetFontDirection) &&
               o.Find("TTF_GlyphIsProvided32", l.GlyphIsProvided32) && o.Find("TTF_GlyphMetrics32", l.GlyphMetrics32) &&
               o.Find("TTF_SizeUTF8", l.SizeUTF8) && o.Find("TTF_RenderUTF8_Blended", l.RenderUTF8_Blended) &&
               o.Find("TTF_FontAscent", l.FontAscent) && o.Find("TTF_FontHeight", l.FontHeight) &&
               o.Find("TTF_FontLineSkip", l.FontLineSkip);
  loaded.reason = found ? std::string() : o.reason;
  return loaded;
}

}  // namespace

const TextLibrary* LoadTextLibrary(std::string& reason) {
  static const LoadedText loaded = LoadText();
  // Set on every call, so a success clears whatever text the caller's string held.
  reason = loaded.reason;
  return loaded.reason.empty() ? &loaded.library : nullptr;
}

const SoundLibrary* LoadSoundLibrary(std::string& reason) {
  static const LoadedSound loaded = LoadSound();
  reason = loaded.reason;
  return loaded.reason.empty() ? &loaded.library : nullptr;
}

SDL_Surface* ReadPictureFile(const char* file) {
  const PictureLibrary& l = Pictures();
  if (!l.Load) {
    // The reason goes through "%s" so that a percent sign in it is not read as a format.
    SDL_SetError("%s", l.reason.c_str());
    return nullptr;
  }
  return l.Load(file);
}

int WritePng(SDL_Surface* surface, const char* file) {
  const PictureLibrary& l = Pictures();
  // SDL_SetError returns -1, which gives the caller its nonzero result.
  if (!l.SavePNG) return SDL_SetError("%s", l.reason.c_str());
  return l.SavePNG(surface, file);
}

void OpenPictureLibrary() { Pictures(); }

}  // namespace platform::sdl
