#pragma once
// The desktop's text in every script a group types: the game's font (Roboto Bold) draws what it
// has, and Debian's Noto fonts draw the rest, chosen for each run of text by which font has the
// glyph. Runs in Hebrew and Arabic are shaped (SDL_ttf with HarfBuzz) and laid right to left
// (TextRuns.h). The colour emoji font is a bitmap font: it is opened at its one size and its
// pictures are scaled to the text's.
//
// Measuring and drawing agree: a line is drawn in exactly the width that the advances of its code
// points add up to, so the toolkit's line breaking stays right. Each run takes the slot its
// advances measure; a shaped run a little wider than its slot is narrowed into it.
//
// A fallback font is opened only when a glyph needs it. One that is missing is told once in the
// log and its letters are drawn as the game font's missing-glyph boxes; it never stops the game.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

struct FallbackFont {
  std::string file;
  const char* package = "";  // the Debian package that installs it, for the log line
  long face = 0;             // in a font collection
  int fixedSize = 0;         // a bitmap font's one size in pixels; 0 for a scalable font
  const char* script = "";   // ISO 15924 tag that its runs are shaped as ("Arab"), "" for none
  // The code points it is asked for, as closed ranges: a font is never opened for another script.
  std::vector<std::pair<char32_t, char32_t>> ranges;
};

// Debian's Noto fonts, in the order they are asked (fonts-noto-core, fonts-noto-cjk,
// fonts-noto-color-emoji).
std::vector<FallbackFont> DebianFallbackFonts();

// A line drawn in white on transparent pixels, to be tinted by the text colour, and, when it
// holds colour glyphs, those glyphs on a layer of the same size drawn over it untinted. Owned by
// the caller (SDL_FreeSurface).
struct RenderedLine {
  SDL_Surface* tinted = nullptr;
  SDL_Surface* colour = nullptr;
};

class FontFallback {
 public:
  using LogLine = std::function<void(const std::string&)>;
  FontFallback(std::vector<FallbackFont> fonts, LogLine log);
  ~FontFallback();
  FontFallback(const FontFallback&) = delete;
  FontFallback& operator=(const FontFallback&) = delete;

  // The advance of one code point in text of `primary` at `fontSize`: the primary font's when it
  // has the glyph, else that of the fallback that draws it, else the primary's missing-glyph box.
  float Advance(TTF_Font* primary, int fontSize, char32_t codePoint);

  // One line of text; null surfaces when there is nothing to draw or SDL_ttf fails.
  RenderedLine Render(TTF_Font* primary, int fontSize, std::string_view text);

  // How many fallback fonts have been opened (at any size); for the tests and benchmarks.
  int OpenedFonts() const;

 private:
  static constexpr int PRIMARY = -1;
  struct Slot {
    std::map<int, TTF_Font*> sizes;  // by pixel size (a bitmap font: only its own)
    bool missing = false;
  };

  int FontFor(TTF_Font* primary, char32_t codePoint, int fontSize);
  TTF_Font* Open(int font, int fontSize);
  float Scale(int font, int fontSize) const;
  TTF_Font* Face(TTF_Font* primary, int font, int fontSize);
  float ArabicAdvance(TTF_Font* ttf, char32_t codePoint);

  std::vector<FallbackFont> fonts_;
  std::vector<Slot> slots_;
  std::unordered_map<char32_t, int> chosen_;  // code points that the primary lacks
  LogLine log_;
};

}  // namespace platform::sdl
