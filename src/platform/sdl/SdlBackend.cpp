// The desktop backend: its window and input. Sections: opening and closing; frame and input;
// resources; sound; device services; scripts. Its drawing and pictures are in SdlPictures.cpp,
// its text in SdlText.cpp.

#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/sdl/EarlyPictures.h"
#include "platform/sdl/FontFallback.h"
#include "platform/sdl/Libraries.h"
#include "platform/sdl/ReadyMemory.h"
#include "platform/sdl/SdlCaches.h"
#include "platform/sdl/StderrCapture.h"

namespace platform::sdl {

namespace {

constexpr int MIXER_CHANNELS = 16;

// The screen's own pixel format, where the renderer takes textures in it: an opaque picture in it
// is copied row by row, unconverted. Else `fallback`.
uint32_t OpaqueFormat(SDL_Window* window, SDL_Renderer* renderer, uint32_t fallback) {
  Uint32 screen = SDL_GetWindowPixelFormat(window);
  SDL_RendererInfo info{};
  if (SDL_BYTESPERPIXEL(screen) != 4 || SDL_GetRendererInfo(renderer, &info) != 0) return fallback;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    if (info.texture_formats[i] == screen) return screen;
  }
  return fallback;
}

// The renderer's own pixel format with an alpha channel: pictures in it are drawn unconverted.
uint32_t NativeFormat(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
      Uint32 f = info.texture_formats[i];
      if (!SDL_ISPIXELFORMAT_FOURCC(f) && !SDL_ISPIXELFORMAT_INDEXED(f) && SDL_ISPIXELFORMAT_ALPHA(f) &&
          SDL_BYTESPERPIXEL(f) == 4) {
        return f;
      }
    }
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

// The name of the processor rasteriser behind an OpenGL renderer (Mesa's llvmpipe, softpipe or
// swrast), or nothing for a GPU's driver and for any other renderer.
std::string SoftwareRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) {
    return {};
  }
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
  const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
  if (!name) return {};
  std::string text(reinterpret_cast<const char*>(name));
  for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (text.find(rasteriser) != std::string::npos) return text;
  }
  return {};
}

// A white disc with soft edges, tinted when drawn: the spinner's dots.
SDL_Texture* MakeDot(SDL_Renderer* renderer) {
  constexpr int size = 32;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
      float alpha = std::clamp(size / 2.0f - d, 0.0f, 1.0f);
      pixels[y * surface->pitch / 4 + x] = SDL_MapRGBA(surface->format, 255, 255, 255, Byte(alpha));
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

}  // namespace

// --- Opening and closing ---------------------------------------------------------------------

std::unique_ptr<SdlBackend> SdlBackend::Open(const SdlOptions& options, std::unique_ptr<PrefStore> store,
                                             std::string& reason) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    reason = SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drawing into memory: right for a script that asked for
  // it, no use to a player waiting for a window.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (options.needDisplay && !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    reason = "no display is available";
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<SdlBackend> backend(new SdlBackend(options, std::move(store)));
  backend->inputWakes_ = driver != "offscreen" && driver != "dummy";
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  backend->window_ = SDL_CreateWindow("Vortello", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                      options.height, flags);
  if (!backend->window_) {
    reason = SDL_GetError();
    return nullptr;
  }
  Uint32 renderFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, renderFlags);
  // A GL driver that rasterises on the processor draws the spinning game at several cores where
  // SDL's own software renderer takes a third of one, the same screens. Kept: the renderer the
  // environment names, for measuring, and a script's, whose screenshots stay as they were.
  if (std::string rasteriser = options.fixedStep ? std::string() : SoftwareRasteriser(backend->renderer_);
      !rasteriser.empty() && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    SDL_DestroyRenderer(backend->renderer_);
    backend->renderer_ = nullptr;
    // Its frames go to the display as they are, not through that same GL driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    backend->WriteLog(LogLevel::Info, "OpenGL draws on the processor here (" + rasteriser +
                                          "); the software renderer, which costs less, draws instead");
  }
  if (!backend->renderer_) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!backend->renderer_) {
    reason = SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(backend->renderer_, SDL_BLENDMODE_BLEND);
  backend->pixelFormat_ = NativeFormat(backend->renderer_);
  backend->opaqueFormat_ = OpaqueFormat(backend->window_, backend->renderer_, backend->pixelFormat_);
  if (SDL_PixelFormat* format = SDL_AllocFormat(backend->pixelFormat_)) {
    backend->alphaMask_ = format->Amask;
    SDL_FreeFormat(format);
  }
  // A GPU scales for nothing; the software renderer scales every pixel on every copy.
  SDL_RendererInfo info{};
  backend->scaleOnce_ = SDL_GetRendererInfo(backend->renderer_, &info) == 0 &&
                        ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::string(info.name) == "software");
  // Text input only while a text area has focus, so that keys are keys elsewhere.
  SDL_StopTextInput();
  backend->dot_ = MakeDot(backend->renderer_);
  backend->ReadRefreshRate();

  if (options.deferOpening) {
    backend->audioPending_ = true;
  } else {
    backend->OpenLibraries();
  }
  return backend;
}

// What only the first frame needed goes once it shows; what it did not need opens as the next
// frame starts, so that the first frame's present waits for nothing after it.
void SdlBackend::FirstFrameShown() {
  options_.earlyPictures.reset();
  afterFirstFrame_ = true;
}

// The picture and text libraries, then the sound device: the frames after them do not wait for
// them (a script's or a benchmark's frames cost what they cost before they were opened late).
void SdlBackend::OpenLibraries() {
  OpenPictureLibrary();
  std::string unused;
  LoadTextLibrary(unused);
  OpenAudio();
}

// The sound device, its library loaded first. Its line is written before those held since the
// window opened, where it stood when the device opened with the window; then the clips loaded
// meanwhile are read and the sounds played meanwhile start, late by the first frame.
void SdlBackend::OpenAudio() {
  audioPending_ = false;
  std::string reason;
  {
    // The sound drivers complain on standard error as they start: shown with --verbose only.
    StderrCapture capture;
    mix_ = LoadSoundLibrary(reason);
    if (mix_ && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
      mix_->AllocateChannels(MIXER_CHANNELS);
      audio_ = true;
    } else if (mix_) {
      reason = SDL_GetError();
    }
    std::string noise = capture.Release();
    if (options_.verbose) std::fputs(noise.c_str(), stderr);
  }
  if (!audio_) WriteLog(LogLevel::Error, "No sound device (" + reason + "); the game plays silently");
  for (LogLine& line : std::exchange(heldLog_, {})) WriteLog(line.level, line.text);
  for (const WaitingClip& waiting : std::exchange(waitingClips_, {})) {
    std::shared_ptr<ClipData> clip = waiting.clip.lock();
    if (!clip || !audio_) continue;
    if (Clip read = LoadChunk(clip->path, waiting.file)) clip->native = read->native;
  }
  for (const WaitingSound& sound : std::exchange(waitingSounds_, {})) PlaySound(sound.channel, sound.clip, sound.muted);
}

SdlBackend::SdlBackend(const SdlOptions& options, std::unique_ptr<PrefStore> store)
    : options_(options),
      store_(store ? std::move(store) : std::make_unique<MemoryPrefStore>()),
      clock_(options.fixedStep),
      fallback_(std::make_unique<FontFallback>(DebianFallbackFonts(),
                                               [this](const std::string& line) { WriteLog(LogLevel::Error, line); })) {}

SdlBackend::~SdlBackend() {
  Prefs();
  // Closed before its first frame: the lines held for the sound device's are written all the same.
  if (audioPending_) {
    audioPending_ = false;
    for (LogLine& line : std::exchange(heldLog_, {})) WriteLog(line.level, line.text);
  }
  // The kept draw lists hold pictures, whose textures must go while the renderer is there.
  if (ahead_) FinishReadAhead();
  last_.clear();
  layerCommands_.clear();
  for (auto& [key, line] : lines_) DestroyTextures(line);
  for (auto& [key, copy] : scaled_) DestroyTextures(copy);
  if (layers_) SDL_DestroyTexture(layers_);
  for (auto& [key, font] : ttf_) {
    if (font) Ttf().CloseFont(static_cast<TTF_Font*>(font));
  }
  fallback_.reset();
  if (dot_) SDL_DestroyTexture(dot_);
  if (audio_) mix_->CloseAudio();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (textOpened_) Ttf().Quit();
  SDL_Quit();
}

// --- Frame and input ---------------------------------------------------------------------------

double SdlBackend::FrameTime() {
  if (afterFirstFrame_) {
    afterFirstFrame_ = false;
    FinishReadyMemory();
    Prefs();
    if (audioPending_) OpenLibraries();
  }
  frameStart_ = clock_.Elapsed();
  return clock_.NextFrame();
}

// The refresh rate of the window's display; 60 Hz where it tells none.
void SdlBackend::ReadRefreshRate() {
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window_);
  bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
  refreshSeconds_ = 1.0 / (known ? mode.refresh_rate : 60);
}

// Waits for the next frame. A frame that drew nothing waits for the next input or the display's
// next refresh, whichever comes first: what is due (a routine, a countdown, the caret) is looked
// at again then, and drawn if it changed the screen. A drawn frame whose present did not wait for
// the display (the software renderer has no vsync) waits out the rest of the refresh as vsync
// would. Scripts run their fixed steps without waiting.
void SdlBackend::Pace(bool drawn) {
  if (clock_.Fixed() || (drawn && !options_.vsync)) return;
  double wait = frameStart_ + refreshSeconds_ - clock_.Elapsed();
  if (wait < 0.001) return;
  auto ms = static_cast<int>(wait * 1000.0);
  // SDL's memory-only drivers have no input to wait for, and would wait by polling.
  if (inputWakes_) {
    SDL_WaitEventTimeout(nullptr, ms);
  } else {
    SDL_Delay(static_cast<Uint32>(ms));
  }
}

ScreenSize SdlBackend::Screen() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

// Window points to drawable pixels, for high-density displays.
float SdlBackend::PointerScale() const {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  return ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
}

void SdlBackend::PollEvents(std::vector<InputEvent>& events) {
  float scale = PointerScale();
  ScreenSize screen = Screen();
  auto pointer = [&](InputType type, float x, float y) { events.push_back(PointerEvent(type, {x, y})); };
  auto key = [&](InputType type, SDL_Keycode code) {
    Key k = Key::None;
    switch (code) {
      case SDLK_BACKSPACE: k = Key::Backspace; break;
      case SDLK_DELETE: k = Key::Delete; break;
      case SDLK_RETURN:
      case SDLK_KP_ENTER: k = Key::Enter; break;
      case SDLK_TAB: k = Key::Tab; break;
      case SDLK_LEFT: k = Key::Left; break;
      case SDLK_RIGHT: k = Key::Right; break;
      case SDLK_HOME: k = Key::Home; break;
      case SDLK_END: k = Key::End; break;
      // Escape is the desktop's back key.
      case SDLK_ESCAPE:
      case SDLK_AC_BACK: k = Key::Back; break;
      default: return;
    }
    events.push_back(KeyEvent(type, k));
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: quit_ = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED) {
          ReadRefreshRate();
        }
        redraw_ = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: redraw_ = true; break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; the mouse copies SDL makes of them are dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputType::PointerDown : InputType::PointerUp,
                static_cast<float>(e.button.x) * scale, static_cast<float>(e.button.y) * scale);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        pointer(InputType::PointerMove, static_cast<float>(e.motion.x) * scale, static_cast<float>(e.motion.y) * scale);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        pointer(e.type == SDL_FINGERDOWN ? InputType::PointerDown
                : e.type == SDL_FINGERUP ? InputType::PointerUp
                                         : InputType::PointerMove,
                e.tfinger.x * static_cast<float>(screen.width), e.tfinger.y * static_cast<float>(screen.height));
        break;
      case SDL_MOUSEWHEEL: {
        InputEvent wheel;
        wheel.type = InputType::Scroll;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        wheel.position = {static_cast<float>(x) * scale, static_cast<float>(y) * scale};
        wheel.scroll = {0.0f, -static_cast<float>(e.wheel.y)};
        events.push_back(wheel);
        break;
      }
      case SDL_TEXTINPUT: {
        InputEvent text;
        text.type = InputType::Text;
        text.text = e.text.text;
        events.push_back(text);
        break;
      }
      case SDL_KEYDOWN:
        if (!e.key.repeat || e.key.keysym.sym != SDLK_ESCAPE) key(InputType::KeyDown, e.key.keysym.sym);
        break;
      case SDL_KEYUP: key(InputType::KeyUp, e.key.keysym.sym); break;
      case SDL_DROPFILE: {
        InputEvent dropped;
        dropped.type = InputType::Shared;
        if (!share::ReadShared(e.drop.file, MAX_SHARED_BYTES, dropped.text)) {
          WriteLog(LogLevel::Error, std::string("The dropped file \"") + e.drop.file + "\" could not be read");
        } else {
          events.push_back(std::move(dropped));
        }
        SDL_free(e.drop.file);
        break;
      }
      default: break;
    }
  }
  recorder_.TakeFrame(events);
}

// --- Resources -------------------------------------------------------------------------------

std::string SdlBackend::FindAsset(std::string_view path, const char* extension) const {
  std::error_code ec;
  for (const std::string& root : options_.assetRoots) {
    std::string file = root + "/" + std::string(path) + extension;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return {};
}

// --- Sound -----------------------------------------------------------------------------------

Clip SdlBackend::LoadClip(std::string_view path) {
  std::string file = FindAsset(path, ".wav");
  if (file.empty()) return nullptr;
  if (audioPending_) {
    auto clip = std::make_shared<ClipData>(ClipData{std::string(path), 0.0f, nullptr});
    waitingClips_.push_back({clip, file});
    return clip;
  }
  if (!audio_) return std::make_shared<ClipData>(ClipData{std::string(path), 0.0f, nullptr});
  return LoadChunk(std::string(path), file);
}

Clip SdlBackend::LoadChunk(const std::string& path, const std::string& file) {
  Mix_Chunk* chunk = mix_->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
  if (!chunk) {
    WriteLog(LogLevel::Error, "Cannot read the sound " + file + ": " + SDL_GetError());
    return nullptr;
  }
  const SoundLibrary* mix = mix_;
  std::shared_ptr<void> native(chunk, [mix](void* c) { mix->FreeChunk(static_cast<Mix_Chunk*>(c)); });
  return std::make_shared<ClipData>(ClipData{path, 0.0f, native});
}

void SdlBackend::PlaySound(int channel, const Clip& clip, bool muted) {
  if (audioPending_) {
    // Recorded when it starts, as every sound is.
    if (clip) waitingSounds_.push_back({channel, clip, muted});
    return;
  }
  recorder_.Sound(clip, channel, muted);
  if (!audio_ || !clip || !clip->native) return;
  int mixer = channel % MIXER_CHANNELS;
  mix_->Volume(mixer, muted ? 0 : MIX_MAX_VOLUME);
  mix_->PlayChannelTimed(mixer, static_cast<Mix_Chunk*>(clip->native.get()), 0, -1);
}

void SdlBackend::MuteSound(int channel, bool muted) {
  for (WaitingSound& sound : waitingSounds_) {
    if (sound.channel % MIXER_CHANNELS == channel % MIXER_CHANNELS) sound.muted = muted;
  }
  if (audio_) mix_->Volume(channel % MIXER_CHANNELS, muted ? 0 : MIX_MAX_VOLUME);
}

// --- Device services ---------------------------------------------------------------------------

PrefStore& SdlBackend::Prefs() {
  if (takeStore_) {
    if (std::unique_ptr<PrefStore> store = std::exchange(takeStore_, nullptr)()) store_ = std::move(store);
  }
  return *store_;
}

std::string SdlBackend::SystemLanguage() {
  if (!options_.language.empty()) return options_.language;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string language = locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    if (!language.empty()) return language;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

void SdlBackend::OpenLink(std::string_view url) {
  recorder_.Link(url);
  // SDL hands the link to the system's opener as one argument, never as a command line, and
  // waits for its own child only.
  std::string link(url);
  if (SDL_OpenURL(link.c_str()) != 0) WriteLog(LogLevel::Error, "Cannot open the link " + link + ": " + SDL_GetError());
}

void SdlBackend::SetNeverSleep(bool neverSleep) {
  if (neverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void SdlBackend::StartActivityIndicator() {
  indicatorStarted_ = indicatorShowing_ = true;
  indicatorSince_ = clock_.Elapsed();
}

void SdlBackend::SetTextInput(bool active) {
  if (active == textInput_) return;
  textInput_ = active;
  if (active) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void SdlBackend::WriteLog(LogLevel level, std::string_view line) {
  if (audioPending_) {
    heldLog_.push_back({level, std::string(line)});
    return;
  }
  recorder_.Log(level, line);
  if (level != LogLevel::Error && !options_.verbose) return;
  std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Error ? "error" : "info", static_cast<int>(line.size()),
               line.data());
}

// --- Scripts -------------------------------------------------------------------------------------

void SdlBackend::QueueEvent(InputEvent event, int framesAhead) { recorder_.Queue(std::move(event), framesAhead); }

void SdlBackend::SetScreen(int width, int height) {
  float scale = PointerScale();
  SDL_SetWindowSize(window_, static_cast<int>(static_cast<float>(width) / scale),
                    static_cast<int>(static_cast<float>(height) / scale));
}

bool SdlBackend::Screenshot(const std::string& path, std::string& reason) {
  // Draws the last frame again, without showing it, and reads it back.
  Draw(last_);
  ScreenSize s = Screen();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    reason = SDL_GetError();
    return false;
  }
  bool saved = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0 &&
               WritePng(surface, path.c_str()) == 0;
  if (!saved) reason = SDL_GetError();
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace platform::sdl
