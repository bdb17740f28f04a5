// The desktop backend. Sections: opening and closing; frame and input; drawing; resources and
// text; sound; device services; scripts.

#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/NineSlice.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/sdl/FontFallback.h"
#include "platform/sdl/Qoi.h"

namespace platform::sdl {

namespace {

constexpr int MIXER_CHANNELS = 16;
// Rendered lines unused for this many frames go, once the cache holds more than its budget of
// lines or bytes; over the bytes budget the least recently drawn go first.
constexpr long TEXT_IDLE_FRAMES = 120;
constexpr size_t TEXT_BUDGET = 512;
// Scaled copies of pictures: one unused for this many frames goes (a size the window has left);
// past the bytes budget the least recently drawn go first. A copy bigger than a quarter of the
// budget is not kept: such a picture is scaled as it is drawn.
constexpr long SCALED_IDLE_FRAMES = 120;
constexpr size_t SCALED_BYTES_BUDGET = 32u << 20;
// A picture this big (an avatar, a background) drawn scaled keeps only its scaled copy.
constexpr size_t DROPPED_SOURCE_BYTES = 64u << 10;
// Transparent pixels around the visible part of a turned picture that are turned with it, so
// that its smoothed edge is the same as when the whole picture turns.
constexpr int VISIBLE_MARGIN = 2;
// The fewest unchanged leading commands worth drawing into a picture of the screen: one alone
// (the background) costs a copy either way.
constexpr size_t MIN_LAYERS = 2;
constexpr Color CLEAR_COLOR{0.08f, 0.06f, 0.12f, 1.0f};

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// What the software renderer draws a float rectangle as: its corner and size cut to whole pixels.
SDL_Rect Truncated(const Rect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
}

size_t TextureBytes(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }

// A cache entry's textures: its picture, and a rendered line's colour layer when it has one.
template <typename Entry>
void DestroyTextures(Entry& entry) {
  SDL_DestroyTexture(entry.texture);
  if constexpr (requires { entry.colour; }) {
    if (entry.colour) SDL_DestroyTexture(entry.colour);
  }
}

// Drops the least recently used entries of `cache` (never one drawn in `frame`) while `bytes`
// is over `budget`, and every entry `idle` says may go.
template <typename Cache, typename Idle>
void Evict(Cache& cache, size_t& bytes, size_t budget, long frame, Idle idle) {
  for (auto it = cache.begin(); it != cache.end();) {
    if (idle(it->second)) {
      bytes -= it->second.bytes;
      DestroyTextures(it->second);
      it = cache.erase(it);
    } else {
      ++it;
    }
  }
  if (bytes <= budget) return;
  std::vector<std::pair<long, typename Cache::iterator>> byAge;
  for (auto it = cache.begin(); it != cache.end(); ++it) {
    if (it->second.lastUsed != frame) byAge.emplace_back(it->second.lastUsed, it);
  }
  std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [age, it] : byAge) {
    if (bytes <= budget) break;
    bytes -= it->second.bytes;
    DestroyTextures(it->second);
    cache.erase(it);
  }
}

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

// A picture as the desktop keeps it: its texture, whether it has a transparent pixel, and the
// smallest rectangle holding every pixel that is not transparent.
struct SdlBackend::Picture {
  std::string file;
  SDL_Texture* texture = nullptr;  // none while only a scaled copy is kept (see Scaled)
  int width = 0, height = 0;
  bool opaque = false;
  int reads = 0;            // a picture read a second time keeps its full size from then on
  bool unreadable = false;  // its file went bad after it was first read
  SDL_Rect visible{};
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture() {
    if (texture) SDL_DestroyTexture(texture);
  }
};

size_t SdlBackend::ScaledKeyHash::operator()(const ScaledKey& k) const {
  size_t h = std::hash<const void*>{}(k.picture);
  for (int v : {k.x, k.y, k.width, k.height, k.toWidth, k.toHeight}) h = h * 1000003u ^ static_cast<size_t>(v);
  return h;
}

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
  if (TTF_Init() != 0) {
    reason = TTF_GetError();
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);
  // Text input only while a text area has focus, so that keys are keys elsewhere.
  SDL_StopTextInput();
  backend->dot_ = MakeDot(backend->renderer_);
  backend->ReadRefreshRate();

  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
    Mix_AllocateChannels(MIXER_CHANNELS);
    backend->audio_ = true;
  } else {
    backend->WriteLog(LogLevel::Error,
                      std::string("No sound device (") + SDL_GetError() + "); the game plays silently");
  }
  return backend;
}

SdlBackend::SdlBackend(const SdlOptions& options, std::unique_ptr<PrefStore> store)
    : options_(options),
      store_(store ? std::move(store) : std::make_unique<MemoryPrefStore>()),
      clock_(options.fixedStep),
      fallback_(std::make_unique<FontFallback>(DebianFallbackFonts(),
                                               [this](const std::string& line) { WriteLog(LogLevel::Error, line); })) {}

SdlBackend::~SdlBackend() {
  // The kept draw lists hold pictures, whose textures must go while the renderer is there.
  last_.clear();
  layerCommands_.clear();
  for (auto& [key, line] : lines_) DestroyTextures(line);
  for (auto& [key, copy] : scaled_) DestroyTextures(copy);
  if (layers_) SDL_DestroyTexture(layers_);
  for (auto& [key, font] : ttf_) TTF_CloseFont(static_cast<TTF_Font*>(font));
  fallback_.reset();
  if (dot_) SDL_DestroyTexture(dot_);
  if (audio_) Mix_CloseAudio();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

// --- Frame and input ---------------------------------------------------------------------------

double SdlBackend::FrameTime() {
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
      default: break;
    }
  }
  recorder_.TakeFrame(events);
}

// --- Drawing -----------------------------------------------------------------------------------

void SdlBackend::Present(const DrawList& drawList) {
  // The spinner turns with the clock alone; scripts draw every frame, as their screenshots and
  // measurements expect.
  bool still = !clock_.Fixed() && !redraw_ && !indicatorShowing_ && drawList == last_;
  if (!still) {
    ++frames_;
    Draw(drawList);
    last_ = drawList;
    SDL_RenderPresent(renderer_);
    redraw_ = false;
    ++presented_;
    EvictText();
    EvictScaled();
  }
  Pace(!still);
}

void SdlBackend::Draw(const DrawList& drawList) {
  size_t drawn = scaleOnce_ ? DrawLayers(drawList) : 0;
  if (drawn == 0) Clear(drawList);
  DrawCommands(drawList, drawn, drawList.size());
  if (indicatorShowing_) DrawSpinner();
}

void SdlBackend::Clear(const DrawList& drawList) {
  SDL_SetRenderDrawColor(renderer_, Byte(CLEAR_COLOR.r), Byte(CLEAR_COLOR.g), Byte(CLEAR_COLOR.b), 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // A scene's background covers the screen: clearing under it first would be a wasted fill.
  if (drawList.empty() || !CoversScreen(drawList.front())) SDL_RenderClear(renderer_);
}

// The leading commands that were drawn the same in the last frame are drawn once into a picture
// of the screen, which is copied from then on while they stay the same: a screen at rest (the
// editor, a menu) costs one copy and what changed. Returns how many commands are on the screen.
size_t SdlBackend::DrawLayers(const DrawList& drawList) {
  ScreenSize s = Screen();
  bool sized = layers_ && layersSize_.width == s.width && layersSize_.height == s.height;
  size_t drawn = sized ? CommonLayers(drawList, layerCommands_) : 0;
  // Made anew when what it holds changed, or when more has stayed the same since it was made.
  size_t stable = CommonLayers(drawList, last_);
  if (drawn == 0 || drawn < layerCommands_.size() || stable > layerCommands_.size()) {
    if (stable < MIN_LAYERS) return 0;
    if (!sized) {
      if (layers_) SDL_DestroyTexture(layers_);
      layers_ = SDL_CreateTexture(renderer_, opaqueFormat_, SDL_TEXTUREACCESS_TARGET, s.width, s.height);
      layersSize_ = s;
      layerCommands_.clear();
    }
    if (!layers_ || SDL_SetRenderTarget(renderer_, layers_) != 0) return 0;
    Clear(drawList);
    DrawCommands(drawList, 0, stable);
    SDL_SetRenderTarget(renderer_, nullptr);
    layerCommands_.assign(drawList.begin(), drawList.begin() + static_cast<std::ptrdiff_t>(stable));
    drawn = stable;
  }
  SDL_SetTextureBlendMode(layers_, SDL_BLENDMODE_NONE);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, layers_, nullptr, nullptr);
  return drawn;
}

void SdlBackend::DrawCommands(const DrawList& drawList, size_t from, size_t to) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  clips_.clear();
  for (size_t i = from; i < to; ++i) {
    const DrawCommand& c = drawList[i];
    switch (c.op) {
      case DrawOp::Fill: {
        SDL_SetRenderDrawColor(renderer_, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a));
        SDL_FRect r = ToSdl(c.rect);
        SDL_RenderFillRectF(renderer_, &r);
        break;
      }
      case DrawOp::Image:
        if (c.texture && c.texture->native) {
          DrawPicture(c.texture->native,
                      {0, 0, static_cast<float>(c.texture->width), static_cast<float>(c.texture->height)}, c.rect, c);
        }
        break;
      case DrawOp::NineSlice: DrawNineSlice(c); break;
      case DrawOp::Text: DrawText(c); break;
      case DrawOp::PushClip:
      case DrawOp::PopClip: {
        if (c.op == DrawOp::PushClip) {
          Rect r = c.rect;
          if (!clips_.empty()) {
            const Rect& o = clips_.back();
            float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
            float x1 = std::min(r.x + r.width, o.x + o.width), y1 = std::min(r.y + r.height, o.y + o.height);
            r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
          }
          clips_.push_back(r);
        } else if (!clips_.empty()) {
          clips_.pop_back();
        }
        if (clips_.empty()) {
          SDL_RenderSetClipRect(renderer_, nullptr);
        } else {
          const Rect& r = clips_.back();
          SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                        static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
          SDL_RenderSetClipRect(renderer_, &clip);
        }
        break;
      }
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// One picture (or a piece of one) into dest, turned about the command's pivot.
void SdlBackend::DrawImage(SDL_Texture* texture, const Rect& source, const Rect& dest, const DrawCommand& c) {
  if (dest.width <= 0 || dest.height <= 0) return;
  SDL_SetTextureColorMod(texture, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b));
  SDL_SetTextureAlphaMod(texture, Byte(c.color.a));
  SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
               static_cast<int>(source.height)};
  SDL_FRect dst = ToSdl(dest);
  if (c.rotation == 0.0f) {
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
  } else {
    SDL_FPoint center{c.pivot.x - dest.x, c.pivot.y - dest.y};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, c.rotation, &center, SDL_FLIP_NONE);
  }
}

// A loaded picture (or a piece of one) into dest: from its copy at that size where the renderer
// scales on the CPU; turned, only its visible part.
void SdlBackend::DrawPicture(const std::shared_ptr<void>& native, const Rect& source, const Rect& dest,
                             const DrawCommand& c) {
  auto* picture = static_cast<Picture*>(native.get());
  SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
               static_cast<int>(source.height)};
  SDL_Rect to = Truncated(dest);
  if (!scaleOnce_ || to.w <= 0 || to.h <= 0) {
    if (SDL_Texture* texture = Source(*picture)) DrawImage(texture, source, dest, c);
    return;
  }
  bool sameSize = to.w == src.w && to.h == src.h;
  const ScaledCopy* copy = sameSize ? nullptr : Scaled(native, src, to.w, to.h);
  if (!sameSize && !copy) {
    if (SDL_Texture* texture = Source(*picture)) DrawImage(texture, source, dest, c);
    return;
  }
  SDL_Texture* texture = sameSize ? Source(*picture) : copy->texture;
  if (!texture) return;
  if (copy) {
    // An opaque piece of a picture with transparent corners (a panel's middle) is copied.
    SDL_SetTextureBlendMode(texture, copy->opaque && c.color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  Rect from = sameSize ? source : Rect{0, 0, static_cast<float>(to.w), static_cast<float>(to.h)};
  Rect at{dest.x, dest.y, static_cast<float>(to.w), static_cast<float>(to.h)};
  if (c.rotation != 0.0f && src.x == 0 && src.y == 0) {
    // The transparent rest of the picture turns to nothing: turn the visible part alone, at the
    // same place, about the same pivot.
    float sx = static_cast<float>(to.w) / source.width, sy = static_cast<float>(to.h) / source.height;
    int x0 = std::max(0, static_cast<int>(std::floor(static_cast<float>(picture->visible.x) * sx)) - VISIBLE_MARGIN);
    int y0 = std::max(0, static_cast<int>(std::floor(static_cast<float>(picture->visible.y) * sy)) - VISIBLE_MARGIN);
    int x1 =
        std::min(to.w, static_cast<int>(std::ceil(static_cast<float>(picture->visible.x + picture->visible.w) * sx)) +
                           VISIBLE_MARGIN);
    int y1 =
        std::min(to.h, static_cast<int>(std::ceil(static_cast<float>(picture->visible.y + picture->visible.h) * sy)) +
                           VISIBLE_MARGIN);
    if (x1 <= x0 || y1 <= y0) return;
    from = {from.x + static_cast<float>(x0), from.y + static_cast<float>(y0), static_cast<float>(x1 - x0),
            static_cast<float>(y1 - y0)};
    at = {at.x + static_cast<float>(x0), at.y + static_cast<float>(y0), from.width, from.height};
  }
  DrawImage(texture, from, at, c);
}

// The picture's piece `source` scaled to width x height, made once and kept while it is drawn;
// null where it would not be kept.
const SdlBackend::ScaledCopy* SdlBackend::Scaled(const std::shared_ptr<void>& native, const SDL_Rect& source, int width,
                                                 int height) {
  if (TextureBytes(width, height) > SCALED_BYTES_BUDGET / 4) return nullptr;
  auto* picture = static_cast<Picture*>(native.get());
  ScaledKey key{picture, source.x, source.y, source.w, source.h, width, height};
  auto it = scaled_.find(key);
  if (it != scaled_.end()) {
    // An expired source is another picture at the same address: its copy is made anew.
    if (!it->second.source.expired()) {
      it->second.lastUsed = frames_;
      return &it->second;
    }
    scaledBytes_ -= it->second.bytes;
    SDL_DestroyTexture(it->second.texture);
    scaled_.erase(it);
  }
  SDL_Texture* full = Source(*picture);
  if (!full) return nullptr;
  Uint32 format = pixelFormat_;
  SDL_QueryTexture(full, &format, nullptr, nullptr, nullptr);
  SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(full, &mode);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  // The renderer's own scaling, done once into the copy: drawn 1:1 afterwards, the copy gives
  // the pixels the picture would have given scaled and blended in one go.
  bool made = SDL_SetRenderTarget(renderer_, copy) == 0;
  if (made) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(full, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(full, 255, 255, 255);
    SDL_SetTextureAlphaMod(full, 255);
    made = SDL_RenderCopy(renderer_, full, &source, nullptr) == 0;
    SDL_SetTextureBlendMode(full, mode);
  }
  bool opaque = made && (mode == SDL_BLENDMODE_NONE || Opaque(width, height));
  if (opaque && format != opaqueFormat_) {
    // An opaque piece of a transparent picture (a panel's middle): in the screen's format too.
    SDL_Texture* flat = SDL_CreateTexture(renderer_, opaqueFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    if (flat && SDL_SetRenderTarget(renderer_, flat) == 0 && SDL_RenderCopy(renderer_, copy, nullptr, nullptr) == 0) {
      SDL_DestroyTexture(copy);
      copy = flat;
    } else if (flat) {
      SDL_DestroyTexture(flat);
    }
  }
  SDL_SetRenderTarget(renderer_, target);
  if (!made) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, mode);
  size_t bytes = TextureBytes(width, height);
  scaledBytes_ += bytes;
  // A picture drawn whole at one size (a background, an avatar) is drawn from its copy alone:
  // its full size goes. Read again for another size, it stays from then on, so that a picture
  // drawn at several sizes is read twice at most.
  bool whole = source.x == 0 && source.y == 0 && source.w == picture->width && source.h == picture->height;
  size_t fullBytes = TextureBytes(picture->width, picture->height);
  if (whole && picture->reads == 1 && fullBytes >= DROPPED_SOURCE_BYTES && fullBytes > bytes) {
    SDL_DestroyTexture(picture->texture);
    picture->texture = nullptr;
  }
  return &scaled_.emplace(key, ScaledCopy{native, copy, opaque, bytes, frames_}).first->second;
}

// Whether the render target, width x height, has no transparent pixel; read a band at a time.
bool SdlBackend::Opaque(int width, int height) {
  constexpr int BAND = 32;
  std::vector<Uint32> band(static_cast<size_t>(width) * BAND);
  Uint32 alpha = alphaMask_;
  for (int y = 0; y < height; y += BAND) {
    SDL_Rect rows{0, y, width, std::min(BAND, height - y)};
    if (SDL_RenderReadPixels(renderer_, &rows, pixelFormat_, band.data(), width * 4) != 0) return false;
    auto end = band.begin() + static_cast<std::ptrdiff_t>(width) * rows.h;
    if (std::any_of(band.begin(), end, [alpha](Uint32 p) { return (p & alpha) != alpha; })) return false;
  }
  return true;
}

void SdlBackend::EvictScaled() {
  Evict(scaled_, scaledBytes_, SCALED_BYTES_BUDGET, frames_, [this](const ScaledCopy& copy) {
    return copy.source.expired() || frames_ - copy.lastUsed > SCALED_IDLE_FRAMES;
  });
}

// An opaque picture over the whole screen, as drawn without a tint.
bool SdlBackend::CoversScreen(const DrawCommand& c) {
  if (c.op != DrawOp::Image || c.rotation != 0.0f || !c.texture || !c.texture->native) return false;
  auto& picture = *static_cast<Picture*>(c.texture->native.get());
  // Whether it is opaque is known once it is read; it is drawn right after anyway.
  if (picture.reads == 0) Source(picture);
  if (picture.unreadable || !picture.opaque || !(c.color == Color{})) return false;
  SDL_Rect r = Truncated(c.rect);
  ScreenSize s = Screen();
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= s.width && r.y + r.h >= s.height;
}

void SdlBackend::DrawNineSlice(const DrawCommand& c) {
  if (!c.texture || !c.texture->native) return;
  SlicePieces slices =
      NineSlicePieces(static_cast<float>(c.texture->width), static_cast<float>(c.texture->height), c.slices, c.rect);
  for (int i = 0; i < slices.count; ++i)
    DrawPicture(c.texture->native, slices.pieces[i].source, slices.pieces[i].dest, c);
}

void SdlBackend::DrawText(const DrawCommand& c) {
  if (c.text.empty() || c.fontSize <= 0) return;
  auto* font = static_cast<TTF_Font*>(TtfFont(c.font, c.fontSize));
  if (!font) return;
  // Lines are rendered white and tinted when drawn, so a colour change costs no rendering.
  std::string key = (c.font ? c.font->path : std::string()) + '\x1f' + std::to_string(c.fontSize) + '\x1f' + c.text;
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    ++textMisses_;
    RenderedLine rendered = fallback_->Render(font, c.fontSize, c.text);
    if (!rendered.tinted) return;
    CachedLine line;
    line.texture = SDL_CreateTextureFromSurface(renderer_, rendered.tinted);
    line.width = rendered.tinted->w;
    line.height = rendered.tinted->h;
    line.bytes = TextureBytes(line.width, line.height);
    SDL_FreeSurface(rendered.tinted);
    if (rendered.colour) {
      if (line.texture) line.colour = SDL_CreateTextureFromSurface(renderer_, rendered.colour);
      if (line.colour) line.bytes += TextureBytes(rendered.colour->w, rendered.colour->h);
      SDL_FreeSurface(rendered.colour);
    }
    if (!line.texture) return;
    lineBytes_ += line.bytes;
    it = lines_.emplace(std::move(key), line).first;
  } else {
    ++textHits_;
  }
  it->second.lastUsed = frames_;
  const CachedLine& line = it->second;
  Rect whole{0, 0, static_cast<float>(line.width), static_cast<float>(line.height)};
  Rect at{c.rect.x, c.rect.y, whole.width, whole.height};
  DrawImage(line.texture, whole, at, c);
  if (line.colour) {
    DrawCommand untinted = c;
    untinted.color = {1.0f, 1.0f, 1.0f, c.color.a};
    DrawImage(line.colour, whole, at, untinted);
  }
}

void SdlBackend::EvictText() {
  if (lines_.size() <= TEXT_BUDGET && lineBytes_ <= TEXT_CACHE_BYTES) return;
  bool tooMany = lines_.size() > TEXT_BUDGET;
  Evict(lines_, lineBytes_, TEXT_CACHE_BYTES, frames_,
        [this, tooMany](const CachedLine& line) { return tooMany && frames_ - line.lastUsed > TEXT_IDLE_FRAMES; });
}

TextCacheStats SdlBackend::TextCache() const { return {textHits_, textMisses_, lines_.size(), lineBytes_}; }

// Twelve dots on a circle, the brightest one going round once a second.
void SdlBackend::DrawSpinner() {
  if (!dot_) return;
  ScreenSize s = Screen();
  float size = static_cast<float>(std::min(s.width, s.height));
  float radius = size * 0.06f, dot = size * 0.022f;
  // Low in the middle, clear of the title and logo that scenes put in their centre.
  float cx = static_cast<float>(s.width) * 0.5f, cy = static_cast<float>(s.height) * 0.82f;
  double now = clock_.Elapsed();
  int lead = static_cast<int>(std::fmod(now - indicatorSince_, 1.0) * 12.0);
  for (int i = 0; i < 12; ++i) {
    float angle = static_cast<float>(i) * 3.14159265f / 6.0f;
    int age = (lead - i + 12) % 12;
    SDL_SetTextureAlphaMod(dot_, static_cast<Uint8>(255 - age * 18));
    SDL_FRect r{cx + radius * std::sin(angle) - dot / 2, cy - radius * std::cos(angle) - dot / 2, dot, dot};
    SDL_RenderCopyF(renderer_, dot_, nullptr, &r);
  }
}

// --- Resources and text ----------------------------------------------------------------------

std::string SdlBackend::FindAsset(std::string_view path, const char* extension) const {
  std::error_code ec;
  for (const std::string& root : options_.assetRoots) {
    std::string file = root + "/" + std::string(path) + extension;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return {};
}

namespace {

// A decoded picture, before it becomes a texture: its pixels in a format of 3 or 4 bytes, whether
// it has a transparent pixel, and the rectangle of its visible pixels.
struct Decoded {
  SDL_Surface* surface = nullptr;
  bool opaque = true;
  SDL_Rect visible{};
};

Decoded Decode(const std::string& file, uint32_t fallbackFormat) {
  Decoded d;
  d.surface = IMG_Load(file.c_str());
  if (!d.surface) return d;
  int bytes = d.surface->format->BytesPerPixel;
  if (SDL_ISPIXELFORMAT_INDEXED(d.surface->format->format) || (bytes != 3 && bytes != 4)) {
    SDL_Surface* direct = SDL_ConvertSurfaceFormat(d.surface, fallbackFormat, 0);
    SDL_FreeSurface(d.surface);
    d.surface = direct;
    if (!d.surface) return d;
  }
  const SDL_Surface* s = d.surface;
  d.visible = {0, 0, s->w, s->h};
  Uint32 alphaMask = s->format->Amask;
  if (alphaMask == 0) return d;
  // A picture without a transparent pixel is copied, not blended: the backgrounds cost far
  // less. A turned one turns only the rectangle of its visible pixels.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 alpha = row[x] & alphaMask;
      if (alpha != alphaMask) d.opaque = false;
      if (alpha != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
  }
  d.visible = x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  return d;
}

// Writes the decoded pixels into `pixels` (rows `pitch` bytes apart) in `format`: by masks and
// shifts where both formats have whole bytes per channel, several times faster than SDL's general
// conversion for these; else by SDL's.
bool Convert(const SDL_Surface* from, uint32_t format, void* pixels, int pitch) {
  const SDL_PixelFormat* f = from->format;
  SDL_PixelFormat* to = SDL_AllocFormat(format);
  auto whole = [](const SDL_PixelFormat* p) { return p->Rloss == 0 && p->Gloss == 0 && p->Bloss == 0; };
  bool direct =
      to && to->BytesPerPixel == 4 && whole(to) && whole(f) && (f->BytesPerPixel == 3 || f->BytesPerPixel == 4);
  if (!direct) {
    SDL_FreeFormat(to);
    return SDL_ConvertPixels(from->w, from->h, f->format, from->pixels, from->pitch, format, pixels, pitch) == 0;
  }
  int bytes = f->BytesPerPixel;
  for (int y = 0; y < from->h; ++y) {
    const Uint8* in = static_cast<const Uint8*>(from->pixels) + y * from->pitch;
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
    for (int x = 0; x < from->w; ++x, in += bytes) {
      // As SDL reads a pixel: its bytes as a little-endian number.
      Uint32 p = in[0] | in[1] << 8 | in[2] << 16 | (bytes == 4 ? static_cast<Uint32>(in[3]) << 24 : 0u);
      Uint32 r = (p & f->Rmask) >> f->Rshift, g = (p & f->Gmask) >> f->Gshift, b = (p & f->Bmask) >> f->Bshift;
      Uint32 a = f->Amask ? (p & f->Amask) >> f->Ashift : 255u;
      out[x] = r << to->Rshift | g << to->Gshift | b << to->Bshift | (to->Amask ? a << to->Ashift : 0u);
    }
  }
  SDL_FreeFormat(to);
  return true;
}

}  // namespace

Texture SdlBackend::LoadTexture(std::string_view path) {
  // The shipped QOI decodes several times faster than the PNG it is made from.
  std::string file = FindAsset(path, ".qoi");
  if (file.empty()) file = FindAsset(path, ".png");
  if (file.empty()) return nullptr;
  auto picture = std::make_shared<Picture>();
  picture->file = file;
  // Only its size now: its pixels are read when it is first drawn, so that a scene's first
  // frame waits for the pictures it shows alone, one at a time (a big one read, scaled and let
  // go before the next). A file whose size cannot be told is read at once.
  if (!ReadSize(*picture) && !Source(*picture)) return nullptr;
  int width = picture->width, height = picture->height;
  return std::make_shared<TextureData>(TextureData{std::string(path), width, height, std::move(picture)});
}

// Reads the picture's file into its texture, in the renderer's own format: the screen's own for
// an opaque picture, so that it is copied as it is. A QOI is decoded straight into the texture.
bool SdlBackend::ReadPicture(Picture& picture) {
  std::string reason;
  bool read = false;
  if (picture.file.ends_with(".qoi")) {
    std::ifstream in(picture.file, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> data(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) data.clear();
    QoiInfo info;
    reason = "not a QOI picture";
    if (ReadQoiHeader(data.data(), data.size(), info)) {
      uint32_t format = info.channels == 3 ? opaqueFormat_ : pixelFormat_;
      SDL_PixelFormat* f = SDL_AllocFormat(format);
      PixelLayout layout;
      if (f) layout = {f->Rshift, f->Gshift, f->Bshift, f->Amask ? f->Ashift : -1};
      SDL_FreeFormat(f);
      picture.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, static_cast<int>(info.width),
                                          static_cast<int>(info.height));
      void* pixels = nullptr;
      int pitch = 0;
      QoiFound found;
      reason = "damaged";
      if (picture.texture && SDL_LockTexture(picture.texture, nullptr, &pixels, &pitch) == 0) {
        read = DecodeQoi(data.data(), data.size(), info, layout, pixels, pitch, found);
        SDL_UnlockTexture(picture.texture);
      }
      picture.width = static_cast<int>(info.width);
      picture.height = static_cast<int>(info.height);
      picture.opaque = found.opaque;
      picture.visible = {found.left, found.top, found.right - found.left, found.bottom - found.top};
    }
  } else {
    Decoded decoded = Decode(picture.file, pixelFormat_);
    reason = IMG_GetError();
    if (SDL_Surface* loaded = decoded.surface) {
      uint32_t format = decoded.opaque ? opaqueFormat_ : pixelFormat_;
      picture.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, loaded->w, loaded->h);
      void* pixels = nullptr;
      int pitch = 0;
      if (picture.texture && SDL_LockTexture(picture.texture, nullptr, &pixels, &pitch) == 0) {
        read = Convert(loaded, format, pixels, pitch);
        SDL_UnlockTexture(picture.texture);
      }
      reason = SDL_GetError();
      picture.width = loaded->w;
      picture.height = loaded->h;
      picture.opaque = decoded.opaque;
      picture.visible = decoded.visible;
      SDL_FreeSurface(loaded);
    }
  }
  if (!read) {
    WriteLog(LogLevel::Error, "Cannot read the picture " + picture.file + ": " + reason);
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    picture.texture = nullptr;
    return false;
  }
  SDL_SetTextureBlendMode(picture.texture, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return true;
}

// The picture's size from the start of its file (QOI and PNG headers); false when it is not
// one of those.
bool SdlBackend::ReadSize(Picture& picture) {
  std::ifstream in(picture.file, std::ios::binary);
  uint8_t head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  QoiInfo info;
  if (picture.file.ends_with(".qoi") && ReadQoiHeader(head, sizeof head, info)) {
    picture.width = static_cast<int>(info.width);
    picture.height = static_cast<int>(info.height);
    return true;
  }
  static const uint8_t PNG[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  if (!std::equal(std::begin(PNG), std::end(PNG), head)) return false;
  auto be32 = [](const uint8_t* p) { return static_cast<int>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]); };
  picture.width = be32(head + 16);
  picture.height = be32(head + 20);
  return picture.width > 0 && picture.height > 0;
}

// The picture's texture at full size: read at its first use, and again if only a scaled copy
// was kept.
SDL_Texture* SdlBackend::Source(Picture& picture) {
  if (!picture.texture && !picture.unreadable) {
    int width = picture.width, height = picture.height;
    picture.unreadable = !ReadPicture(picture);
    ++picture.reads;
    if (!picture.unreadable && width > 0 && (picture.width != width || picture.height != height)) {
      // The engine lays it out by the size its header told: draw nothing rather than stretched.
      WriteLog(LogLevel::Error, "The picture " + picture.file + " is not the size its header says");
      SDL_DestroyTexture(picture.texture);
      picture.texture = nullptr;
      picture.unreadable = true;
    }
  }
  return picture.texture;
}

Font SdlBackend::LoadFont(std::string_view path) {
  if (FindAsset(path, ".ttf").empty()) return nullptr;
  return std::make_shared<FontData>(FontData{std::string(path), nullptr});
}

void* SdlBackend::TtfFont(const Font& font, int fontSize) {
  std::string path = font ? font->path : DefaultFont();
  auto key = std::make_pair(path, fontSize);
  auto it = ttf_.find(key);
  if (it != ttf_.end()) return it->second;
  std::string file = FindAsset(path, ".ttf");
  TTF_Font* opened = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), fontSize);
  if (opened) {
    // Layout adds up advances; drawing must not kern them differently.
    TTF_SetFontKerning(opened, 0);
  } else if (fontSize > 0) {
    WriteLog(LogLevel::Error, "Cannot open the font " + path + "; its text is not drawn");
  }
  ttf_.emplace(key, opened);
  return opened;
}

float SdlBackend::Advance(const Font& font, int fontSize, char32_t codePoint) {
  GlyphKey key(font, fontSize, codePoint);
  auto it = advances_.find(key);
  if (it != advances_.end()) return it->second;
  auto* ttf = static_cast<TTF_Font*>(TtfFont(font, fontSize));
  float advance = ttf ? fallback_->Advance(ttf, fontSize, codePoint) : static_cast<float>(fontSize / 2);
  advances_.emplace(key, advance);
  return advance;
}

float SdlBackend::LineHeight(const Font& font, int fontSize) {
  auto* ttf = static_cast<TTF_Font*>(TtfFont(font, fontSize));
  return ttf ? static_cast<float>(TTF_FontLineSkip(ttf)) : static_cast<float>(fontSize) * 1.25f;
}

// --- Sound -----------------------------------------------------------------------------------

Clip SdlBackend::LoadClip(std::string_view path) {
  std::string file = FindAsset(path, ".wav");
  if (file.empty()) return nullptr;
  if (!audio_) return std::make_shared<ClipData>(ClipData{std::string(path), 0.0f, nullptr});
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    WriteLog(LogLevel::Error, "Cannot read the sound " + file + ": " + Mix_GetError());
    return nullptr;
  }
  std::shared_ptr<void> native(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
  return std::make_shared<ClipData>(ClipData{std::string(path), 0.0f, native});
}

void SdlBackend::PlaySound(int channel, const Clip& clip, bool muted) {
  recorder_.Sound(clip, channel, muted);
  if (!audio_ || !clip || !clip->native) return;
  int mixer = channel % MIXER_CHANNELS;
  Mix_Volume(mixer, muted ? 0 : MIX_MAX_VOLUME);
  Mix_PlayChannel(mixer, static_cast<Mix_Chunk*>(clip->native.get()), 0);
}

void SdlBackend::MuteSound(int channel, bool muted) {
  if (audio_) Mix_Volume(channel % MIXER_CHANNELS, muted ? 0 : MIX_MAX_VOLUME);
}

// --- Device services ---------------------------------------------------------------------------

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
  recorder_.Log(level, line);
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
               IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) reason = SDL_GetError();
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace platform::sdl
