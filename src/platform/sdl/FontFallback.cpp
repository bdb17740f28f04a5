#include "platform/sdl/FontFallback.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/Utf8.h"
#include "platform/sdl/Libraries.h"
#include "platform/sdl/TextRuns.h"

namespace platform::sdl {

namespace {

constexpr char32_t TATWEEL = 0x0640;
constexpr SDL_Color WHITE{255, 255, 255, 255};

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Arabic letters, whose width depends on their neighbours (see ArabicAdvance).
bool IsArabicLetter(char32_t c) {
  return In(c, 0x0620, 0x064A) || In(c, 0x066E, 0x06D5) || In(c, 0x06EE, 0x06FF) || In(c, 0x0750, 0x077F) ||
         In(c, 0x08A0, 0x08C9);
}

// A blank or a mark, drawn with the font of the letter before it when that font has it, so
// that a word's spaces and marks are shaped with its letters.
bool StaysWithPrevious(char32_t c) { return c == ' ' || c == 0x00A0 || ClingsToPrevious(c); }

// A glyph's ink may reach this far past its advance, into the next slot or past the line's end.
constexpr int OVERHANG = 2;

// Transparent pixels; white ones for the tinted layer, so that glyphs blended onto it keep
// their white where their edges meet.
SDL_Surface* Blank(int width, int height, Uint32 pixel = 0) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, pixel);
  return s;
}

// `surface` at another size (it is freed), or as it is when it has that size or SDL fails.
SDL_Surface* Resized(SDL_Surface* surface, int width, int height) {
  if (width == surface->w && height == surface->h) return surface;
  SDL_Surface* sized = Blank(width, height);
  if (!sized || SDL_SoftStretchLinear(surface, nullptr, sized, nullptr) != 0) {
    SDL_FreeSurface(sized);
    return surface;
  }
  SDL_FreeSurface(surface);
  return sized;
}

}  // namespace

std::vector<FallbackFont> DebianFallbackFonts() {
  const std::string core = "/usr/share/fonts/truetype/noto/";
  const std::string cjk = "/usr/share/fonts/opentype/noto/";
  return {
      {core + "NotoSansArabic-Bold.ttf",
       "fonts-noto-core",
       0,
       0,
       "Arab",
       {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0x0870, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}}},
      {core + "NotoSansHebrew-Bold.ttf", "fonts-noto-core", 0, 0, "Hebr", {{0x0590, 0x05FF}, {0xFB1D, 0xFB4F}}},
      {core + "NotoSansDevanagari-Bold.ttf", "fonts-noto-core", 0, 0, "Deva", {{0x0900, 0x097F}, {0xA8E0, 0xA8FF}}},
      {core + "NotoSansBengali-Bold.ttf", "fonts-noto-core", 0, 0, "Beng", {{0x0980, 0x09FF}}},
      {core + "NotoSansTamil-Bold.ttf", "fonts-noto-core", 0, 0, "Taml", {{0x0B80, 0x0BFF}}},
      {core + "NotoSansThai-Bold.ttf", "fonts-noto-core", 0, 0, "Thai", {{0x0E00, 0x0E7F}}},
      {core + "NotoSansArmenian-Bold.ttf", "fonts-noto-core", 0, 0, "Armn", {{0x0530, 0x058F}}},
      {core + "NotoSansGeorgian-Bold.ttf", "fonts-noto-core", 0, 0, "Geor", {{0x10A0, 0x10FF}, {0x2D00, 0x2D2F}}},
      {core + "NotoSansEthiopic-Bold.ttf", "fonts-noto-core", 0, 0, "Ethi", {{0x1200, 0x139F}}},
      // Latin, Greek and Cyrillic letters beyond the game font's.
      {core + "NotoSans-Bold.ttf",
       "fonts-noto-core",
       0,
       0,
       "",
       {{0x0080, 0x052F},
        {0x1C80, 0x1CBF},
        {0x1D00, 0x1FFF},
        {0x2000, 0x20CF},
        {0x2C60, 0x2C7F},
        {0xA640, 0xA69F},
        {0xA720, 0xA7FF}}},
      // Chinese, Japanese and Korean; the collection's first face, Japanese, draws the Han
      // characters of all three.
      {cjk + "NotoSansCJK-Bold.ttc",
       "fonts-noto-cjk",
       0,
       0,
       "",
       {{0x1100, 0x11FF},
        {0x2E80, 0x2FDF},
        {0x3000, 0x33FF},
        {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF},
        {0xA960, 0xA97F},
        {0xAC00, 0xD7FF},
        {0xF900, 0xFAFF},
        {0xFE30, 0xFE4F},
        {0xFF00, 0xFFEF},
        {0x20000, 0x2FA1F}}},
      // Pictures of one size only: 109 pixels to the em.
      {core + "NotoColorEmoji.ttf",
       "fonts-noto-color-emoji",
       0,
       109,
       "",
       {{0x200D, 0x200D},
        {0x20E3, 0x20E3},
        {0x2190, 0x21FF},
        {0x2300, 0x23FF},
        {0x25A0, 0x27BF},
        {0x2900, 0x297F},
        {0x2B00, 0x2BFF},
        {0x3030, 0x3030},
        {0x303D, 0x303D},
        {0x3297, 0x3299},
        {0xFE0F, 0xFE0F},
        {0x1F000, 0x1FAFF},
        {0xE0020, 0xE007F}}},
      {core + "NotoSansSymbols2-Regular.ttf", "fonts-noto-core", 0, 0, "", {{0x2190, 0x2BFF}, {0x1F000, 0x1FBFF}}},
  };
}

FontFallback::FontFallback(std::vector<FallbackFont> fonts, LogLine log)
    : fonts_(std::move(fonts)), slots_(fonts_.size()), log_(std::move(log)) {}

FontFallback::~FontFallback() {
  for (Slot& slot : slots_) {
    for (auto& [size, font] : slot.sizes) Ttf().CloseFont(font);
  }
}

int FontFallback::OpenedFonts() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.sizes.empty(); }));
}

TTF_Font* FontFallback::Open(int font, int fontSize) {
  Slot& slot = slots_[static_cast<size_t>(font)];
  if (slot.missing) return nullptr;
  const FallbackFont& f = fonts_[static_cast<size_t>(font)];
  int size = f.fixedSize ? f.fixedSize : fontSize;
  if (auto it = slot.sizes.find(size); it != slot.sizes.end()) return it->second;
  TTF_Font* opened = Ttf().OpenFontIndex(f.file.c_str(), size, f.face);
  if (!opened) {
    // Told once: the font is not tried again, and its letters stay boxes.
    slot.missing = true;
    log_("Cannot open the fallback font " + f.file + " (" + TTF_GetError() + "; Debian's " + f.package +
         " installs it); its letters are drawn as boxes");
    return nullptr;
  }
  // Layout adds up advances; drawing must not kern them differently.
  Ttf().SetFontKerning(opened, 0);
  if (*f.script) Ttf().SetFontScriptName(opened, f.script);
  slot.sizes.emplace(size, opened);
  return opened;
}

int FontFallback::FontFor(TTF_Font* primary, char32_t codePoint, int fontSize) {
  if (Ttf().GlyphIsProvided32(primary, codePoint)) return PRIMARY;
  if (auto it = chosen_.find(codePoint); it != chosen_.end()) return it->second;
  int chosen = PRIMARY;
  for (size_t i = 0; i < fonts_.size() && chosen == PRIMARY; ++i) {
    const auto& ranges = fonts_[i].ranges;
    bool asked = std::any_of(ranges.begin(), ranges.end(), [&](auto r) { return In(codePoint, r.first, r.second); });
    if (!asked) continue;
    TTF_Font* font = Open(static_cast<int>(i), fontSize);
    if (font && Ttf().GlyphIsProvided32(font, codePoint)) chosen = static_cast<int>(i);
  }
  chosen_.emplace(codePoint, chosen);
  return chosen;
}

TTF_Font* FontFallback::Face(TTF_Font* primary, int font, int fontSize) {
  return font == PRIMARY ? primary : Open(font, fontSize);
}

float FontFallback::Scale(int font, int fontSize) const {
  if (font == PRIMARY) return 1.0f;
  int fixed = fonts_[static_cast<size_t>(font)].fixedSize;
  return fixed ? static_cast<float>(fontSize) / static_cast<float>(fixed) : 1.0f;
}

// An Arabic letter joins its neighbours, and its joined forms are narrower than the one it has
// alone; it is measured as drawn between two joining strokes (tatweels), the form most letters
// of a word take, so that a shaped word fills about the width measured for it.
float FontFallback::ArabicAdvance(TTF_Font* ttf, char32_t codePoint) {
  int tatweel = 0, alone = 0;
  Ttf().GlyphMetrics32(ttf, codePoint, nullptr, nullptr, nullptr, nullptr, &alone);
  if (!Ttf().GlyphIsProvided32(ttf, TATWEEL) ||
      Ttf().GlyphMetrics32(ttf, TATWEEL, nullptr, nullptr, nullptr, nullptr, &tatweel) != 0) {
    return static_cast<float>(alone);
  }
  std::string joined;
  platform::utf8::Append(joined, TATWEEL);
  platform::utf8::Append(joined, codePoint);
  platform::utf8::Append(joined, TATWEEL);
  Ttf().SetFontDirection(ttf, TTF_DIRECTION_RTL);
  int width = 0;
  bool measured = Ttf().SizeUTF8(ttf, joined.c_str(), &width, nullptr) == 0;
  Ttf().SetFontDirection(ttf, TTF_DIRECTION_LTR);
  return measured ? static_cast<float>(std::max(1, width - 2 * tatweel)) : static_cast<float>(alone);
}

float FontFallback::Advance(TTF_Font* primary, int fontSize, char32_t codePoint) {
  int font = FontFor(primary, codePoint, fontSize);
  TTF_Font* ttf = Face(primary, font, fontSize);
  if (!ttf) return static_cast<float>(fontSize) / 2.0f;
  if (font != PRIMARY && IsArabicLetter(codePoint)) return ArabicAdvance(ttf, codePoint);
  int advance = 0;
  if (Ttf().GlyphMetrics32(ttf, codePoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
    return static_cast<float>(fontSize) / 2.0f;
  }
  return static_cast<float>(advance) * Scale(font, fontSize);
}

RenderedLine FontFallback::Render(TTF_Font* primary, int fontSize, std::string_view text) {
  std::u32string codePoints;
  for (size_t at = 0; at < text.size();) codePoints.push_back(platform::utf8::Decode(text, at));
  std::vector<int> fonts(codePoints.size());
  bool plain = true;
  for (size_t i = 0; i < codePoints.size(); ++i) {
    char32_t c = codePoints[i];
    TTF_Font* previous = i ? Face(primary, fonts[i - 1], fontSize) : nullptr;
    bool stays = previous && fonts[i - 1] != PRIMARY && StaysWithPrevious(c) && Ttf().GlyphIsProvided32(previous, c);
    fonts[i] = stays ? fonts[i - 1] : FontFor(primary, c, fontSize);
    plain = plain && fonts[i] == PRIMARY && !IsRightToLeft(c);
  }
  // Text the game font draws alone, left to right: drawn in one piece, as it always was.
  if (plain) return {Ttf().RenderUTF8_Blended(primary, std::string(text).c_str(), WHITE), nullptr};

  std::vector<TextRun> runs = VisualRuns(codePoints, fonts);
  std::vector<float> slots;
  float total = 0.0f;
  for (const TextRun& run : runs) {
    float width = 0.0f;
    for (size_t i = run.begin; i < run.end; ++i) width += Advance(primary, fontSize, codePoints[i]);
    slots.push_back(width);
    total += width;
  }
  int ascent = Ttf().FontAscent(primary);
  RenderedLine line{Blank(static_cast<int>(std::ceil(total)) + OVERHANG, Ttf().FontHeight(primary), 0x00FFFFFF),
                    nullptr};
  if (!line.tinted) return {};
  float x = 0.0f;
  for (size_t r = 0; r < runs.size(); ++r) {
    const TextRun& run = runs[r];
    float slot = slots[r];
    TTF_Font* ttf = Face(primary, run.font, fontSize);
    std::string utf8;
    for (size_t i = run.begin; i < run.end; ++i) platform::utf8::Append(utf8, codePoints[i]);
    SDL_Surface* drawn = nullptr;
    if (ttf) {
      Ttf().SetFontDirection(ttf, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
      drawn = Ttf().RenderUTF8_Blended(ttf, utf8.c_str(), WHITE);
      Ttf().SetFontDirection(ttf, TTF_DIRECTION_LTR);
    }
    if (drawn && slot > 0.0f) {
      float scale = Scale(run.font, fontSize);
      // Scaled to the text's size (a bitmap font), and narrowed into its slot if it overflows.
      int width = static_cast<int>(std::lround(static_cast<float>(drawn->w) * scale));
      if (width > static_cast<int>(slot) + OVERHANG) width = std::max(1, static_cast<int>(slot));
      drawn = Resized(drawn, width, std::max(1, static_cast<int>(std::lround(static_cast<float>(drawn->h) * scale))));
      // On the game font's baseline; a right-to-left run starts at its slot's right edge.
      int left = static_cast<int>(std::lround(run.rightToLeft ? x + slot - static_cast<float>(drawn->w) : x));
      int top = ascent - static_cast<int>(std::lround(static_cast<float>(Ttf().FontAscent(ttf)) * scale));
      bool colour = run.font != PRIMARY && fonts_[static_cast<size_t>(run.font)].fixedSize != 0;
      if (colour && !line.colour) line.colour = Blank(line.tinted->w, line.tinted->h);
      SDL_Rect dest{left, top, drawn->w, drawn->h};
      SDL_SetSurfaceBlendMode(drawn, colour ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      if (SDL_Surface* target = colour ? line.colour : line.tinted) SDL_BlitSurface(drawn, nullptr, target, &dest);
    }
    SDL_FreeSurface(drawn);
    x += slot;
  }
  return line;
}

}  // namespace platform::sdl
