#pragma once
// Text in the toolkit: UTF-8 code points, line breaking, alignment and measuring with the
// backend's font metrics, so that every backend lays a text out the same way. Lengths and
// positions are byte offsets that always fall on code point boundaries; widths are pixels.

#include <string>
#include <string_view>
#include <vector>

#include "gui/Style.h"
#include "platform/Utf8.h"

namespace gui::text {

// --- Code points -----------------------------------------------------------------------------
// Decoding, appending and repairing UTF-8 are the platform's (platform/Utf8.h), shared with the
// backends.
using platform::utf8::Append;
using platform::utf8::AppendValid;
using platform::utf8::Decode;
using platform::utf8::REPLACEMENT;
size_t CountCodePoints(std::string_view text);
// Blank in every script: the code points of Unicode's White_Space, and the zero-width ones that
// draw nothing (U+180E, U+200B to U+200D, U+2060, U+FEFF).
bool IsBlank(char32_t codePoint);
// True when every code point of `text` is blank; an invalid byte is not.
bool IsBlank(std::string_view text);
// The boundary after / before the code point at `at` (clamped to the text).
size_t NextBoundary(std::string_view text, size_t at);
size_t PreviousBoundary(std::string_view text, size_t at);
// `at` moved back onto the start of the code point it falls in, and into the text.
size_t SnapToBoundary(std::string_view text, size_t at);
// A combining mark, which stacks on the character before it.
bool IsCombiningMark(char32_t codePoint);
// At most this many combining marks stack on one character when drawn; the rest are left out,
// so that a flood of them cannot draw a tower across the screen; real writing stacks fewer.
inline constexpr int MAX_MARKS_PER_CHARACTER = 4;
// AppendValid, and no more than MAX_MARKS_PER_CHARACTER marks in a row: the text as drawn.
void AppendDrawn(std::string& out, std::string_view text);

// --- Lines -----------------------------------------------------------------------------------
struct Line {
  size_t begin = 0;  // bytes of the text, end excluded
  size_t end = 0;
  float width = 0.0f;
};

// The font and size a style draws with.
struct Metrics {
  Font font;
  int fontSize = DEFAULT_FONT_SIZE;
  float lineHeight = 0.0f;

  static Metrics Of(const Style& style);
  float Advance(char32_t codePoint) const;
  float Width(std::string_view text) const;
};

int ResolvedFontSize(const Style& style);

// Breaks `text` into lines: at each "\n", and when `wrap`, at spaces so that no line is wider
// than `width` (a word wider than that breaks between code points). Spaces at a wrap point
// belong to no line. `out` is cleared first; the empty text is one empty line.
void BreakLines(std::string_view text, const Metrics& metrics, bool wrap, float width, std::vector<Line>& out);

// --- Placing ---------------------------------------------------------------------------------
// The box the content of `rect` takes in `style`: padding removed, content offset applied.
Rect ContentBox(Rect rect, const Style& style);

struct PlacedLine {
  Line line;
  Rect box;  // the line's box, in the coordinates of the content box
};

// Lays `text` out in `box` as the style says (wrap, alignment of the block and of each line).
void Place(std::string_view text, const Style& style, const Metrics& metrics, Rect box, std::vector<PlacedLine>& out);

}  // namespace gui::text
