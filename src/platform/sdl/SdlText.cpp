// The desktop backend's text: fonts, advances, and the cache of rendered lines.

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/FontFallback.h"
#include "platform/sdl/Libraries.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlCaches.h"

namespace platform::sdl {

namespace {

// Rendered lines unused for this many frames go, once the cache holds more than its budget of
// lines or bytes; over the bytes budget the least recently drawn go first.
constexpr long TEXT_IDLE_FRAMES = 120;
constexpr size_t TEXT_BUDGET = 512;

}  // namespace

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
  // The text library starts with the first font, which the first frame seldom needs.
  if (!textOpened_ && !file.empty()) {
    std::string reason;
    const TextLibrary* ttf = LoadTextLibrary(reason);
    if (!ttf || ttf->Init() != 0) {
      WriteLog(LogLevel::Error, "Cannot draw text (" + (ttf ? std::string(SDL_GetError()) : reason) + ")");
      file.clear();
    }
    textOpened_ = !file.empty();
  }
  TTF_Font* opened = file.empty() ? nullptr : Ttf().OpenFont(file.c_str(), fontSize);
  if (opened) {
    // Layout adds up advances; drawing must not kern them differently.
    Ttf().SetFontKerning(opened, 0);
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
  return ttf ? static_cast<float>(Ttf().FontLineSkip(ttf)) : static_cast<float>(fontSize) * 1.25f;
}

}  // namespace platform::sdl
