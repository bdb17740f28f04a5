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

#include "platform/NineSlice.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/sdl/FontFallback.h"

namespace platform::sdl {

namespace {

constexpr int MIXER_CHANNELS = 16;
// Rendered lines unused for this many frames go, once the cache holds more than its budget.
constexpr long TEXT_IDLE_FRAMES = 120;
constexpr size_t TEXT_BUDGET = 512;
constexpr Color CLEAR_COLOR{0.08f, 0.06f, 0.12f, 1.0f};

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

std::shared_ptr<void> OwnTexture(SDL_Texture* texture) {
  return std::shared_ptr<void>(texture, [](void* t) { SDL_DestroyTexture(static_cast<SDL_Texture*>(t)); });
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
  if (!backend->renderer_) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!backend->renderer_) {
    reason = SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(backend->renderer_, SDL_BLENDMODE_BLEND);
  if (TTF_Init() != 0) {
    reason = TTF_GetError();
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);
  // Text input only while a text area has focus, so that keys are keys elsewhere.
  SDL_StopTextInput();
  backend->dot_ = MakeDot(backend->renderer_);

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
      start_(std::chrono::steady_clock::now()),
      fallback_(std::make_unique<FontFallback>(DebianFallbackFonts(),
                                               [this](const std::string& line) { WriteLog(LogLevel::Error, line); })) {}

SdlBackend::~SdlBackend() {
  for (auto& [key, line] : lines_) {
    SDL_DestroyTexture(line.texture);
    if (line.colour) SDL_DestroyTexture(line.colour);
  }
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
  long frame = frames_++;
  if (options_.fixedStep) return static_cast<double>(frame) / 60.0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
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
  if (!queued_.empty()) {
    for (InputEvent& event : queued_.front()) events.push_back(std::move(event));
    queued_.pop_front();
  }
}

// --- Drawing -----------------------------------------------------------------------------------

void SdlBackend::Present(const DrawList& drawList) {
  last_ = drawList;
  Draw(drawList);
  SDL_RenderPresent(renderer_);
  EvictText();
}

void SdlBackend::Draw(const DrawList& drawList) {
  SDL_SetRenderDrawColor(renderer_, Byte(CLEAR_COLOR.r), Byte(CLEAR_COLOR.g), Byte(CLEAR_COLOR.b), 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  clips_.clear();
  for (const DrawCommand& c : drawList) {
    switch (c.op) {
      case DrawOp::Fill: {
        SDL_SetRenderDrawColor(renderer_, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a));
        SDL_FRect r = ToSdl(c.rect);
        SDL_RenderFillRectF(renderer_, &r);
        break;
      }
      case DrawOp::Image:
        if (c.texture && c.texture->native) {
          DrawImage(static_cast<SDL_Texture*>(c.texture->native.get()),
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
  if (indicatorShowing_) DrawSpinner();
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

void SdlBackend::DrawNineSlice(const DrawCommand& c) {
  if (!c.texture || !c.texture->native) return;
  auto* texture = static_cast<SDL_Texture*>(c.texture->native.get());
  SlicePieces slices =
      NineSlicePieces(static_cast<float>(c.texture->width), static_cast<float>(c.texture->height), c.slices, c.rect);
  for (int i = 0; i < slices.count; ++i) DrawImage(texture, slices.pieces[i].source, slices.pieces[i].dest, c);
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
    SDL_FreeSurface(rendered.tinted);
    if (rendered.colour) {
      if (line.texture) line.colour = SDL_CreateTextureFromSurface(renderer_, rendered.colour);
      SDL_FreeSurface(rendered.colour);
    }
    if (!line.texture) return;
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
  if (lines_.size() <= TEXT_BUDGET) return;
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (frames_ - it->second.lastUsed > TEXT_IDLE_FRAMES) {
      SDL_DestroyTexture(it->second.texture);
      if (it->second.colour) SDL_DestroyTexture(it->second.colour);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

TextCacheStats SdlBackend::TextCache() const { return {textHits_, textMisses_, lines_.size()}; }

// Twelve dots on a circle, the brightest one going round once a second.
void SdlBackend::DrawSpinner() {
  if (!dot_) return;
  ScreenSize s = Screen();
  float size = static_cast<float>(std::min(s.width, s.height));
  float radius = size * 0.06f, dot = size * 0.022f;
  // Low in the middle, clear of the title and logo that scenes put in their centre.
  float cx = static_cast<float>(s.width) * 0.5f, cy = static_cast<float>(s.height) * 0.82f;
  double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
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

Texture SdlBackend::LoadTexture(std::string_view path) {
  std::string file = FindAsset(path, ".png");
  if (file.empty()) return nullptr;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(loaded);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (!texture) {
    SDL_FreeSurface(surface);
    WriteLog(LogLevel::Error, "Cannot read the picture " + file + ": " + IMG_GetError());
    return nullptr;
  }
  // A picture without a transparent pixel is copied, not blended: the backgrounds cost far less.
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w && opaque; ++x) opaque = row[x * 4 + 3] == 255;
  }
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  auto data =
      std::make_shared<TextureData>(TextureData{std::string(path), surface->w, surface->h, OwnTexture(texture)});
  SDL_FreeSurface(surface);
  return data;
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
  uint64_t key = (std::hash<const void*>{}(font.get()) * 31 + static_cast<uint64_t>(fontSize)) << 21 | codePoint;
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
  sounds_.push_back({clip ? clip->path : std::string(), channel, muted});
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
  links_.emplace_back(url);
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
  indicatorSince_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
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
  log_.push_back({level, std::string(line)});
  std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Error ? "error" : "info", static_cast<int>(line.size()),
               line.data());
}

// --- Scripts -------------------------------------------------------------------------------------

void SdlBackend::QueueEvent(InputEvent event, int framesAhead) {
  auto slot = static_cast<size_t>(std::max(0, framesAhead));
  if (queued_.size() <= slot) queued_.resize(slot + 1);
  queued_[slot].push_back(std::move(event));
}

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
