/*
 * Measures, breaks and aligns UTF-8 text for the GUI, and finds code point boundaries in it.
 * Metrics takes its font and size from a style and asks the current host for line height and
 * advances, so a host must be installed before anything is measured. BreakLines turns text and
 * metrics into byte ranges with widths; Place positions those ranges in a box, while CalcSize and
 * CalcHeight only add them up. These three share one scratch vector of lines in the GUI context,
 * so its content lasts only until the next of them runs.
 */
#include "gui/TextLayout.h"

#include <algorithm>

#include "gui/Gui.h"
#include "gui/GuiContext.h"
#include "gui/Host.h"
#include "platform/Check.h"
#include "platform/Utf8.h"

namespace gui::text {

using platform::utf8::IsContinuation;
using platform::utf8::SequenceLength;

bool IsBlank(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || c == 0x180E ||
         (c >= 0x2000 && c <= 0x200D) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x2060 ||
         c == 0x3000 || c == 0xFEFF;
}

bool IsBlank(std::string_view text) {
  // Decode moves `at` past what it read, so this loop has no step of its own. Empty text counts as
  // blank.
  for (size_t at = 0; at < text.size();) {
    if (!IsBlank(Decode(text, at))) return false;
  }
  return true;
}

bool IsCombiningMark(char32_t c) {
  auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
  return in(0x0300, 0x036F) || in(0x0483, 0x0489) || in(0x0591, 0x05BD) || in(0x05BF, 0x05C7) || in(0x0610, 0x061A) ||
         in(0x064B, 0x065F) || c == 0x0670 || in(0x06D6, 0x06ED) || in(0x1AB0, 0x1AFF) || in(0x1DC0, 0x1DFF) ||
         in(0x20D0, 0x20FF) || in(0xFE20, 0xFE2F);
}

void AppendDrawn(std::string& out, std::string_view text) {
  int marks = 0;
  size_t kept = 0;  // the start of what is appended next
  for (size_t at = 0; at < text.size();) {
    size_t start = at;
    bool mark = IsCombiningMark(Decode(text, at));
    marks = mark ? marks + 1 : 0;
    // Text is copied in runs, and a run ends where a surplus mark starts. With a one-byte letter
    // and six two-byte marks, the fifth mark starts at byte 9: bytes 0 to 8 are appended and
    // `kept` becomes 11, then 13 after the sixth.
    if (marks > MAX_MARKS_PER_CHARACTER) {
      AppendValid(out, text.substr(kept, start - kept));
      kept = at;
    }
  }
  AppendValid(out, text.substr(kept));
}

size_t CountCodePoints(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); ++count) Decode(text, at);
  return count;
}

size_t NextBoundary(std::string_view text, size_t at) {
  if (at >= text.size()) return text.size();
  Decode(text, at);
  return at;
}

size_t PreviousBoundary(std::string_view text, size_t at) {
  at = SnapToBoundary(text, at);
  if (at == 0) return 0;
  // Step back over at most three continuation bytes, then check that a whole sequence ends at
  // `at`; otherwise the byte before is a lone invalid one.
  for (size_t back = 1; back <= 4 && back <= at; ++back) {
    size_t start = at - back;
    // The fourth step back ends the search even on a continuation byte. For a three-byte character
    // ending at 3, the steps try bytes 2, 1 and 0, and the length 3 found at 0 matches `back`.
    if (!IsContinuation(static_cast<unsigned char>(text[start])) || back == 4) {
      return SequenceLength(text, start) == back ? start : at - 1;
    }
  }
  return at - 1;
}

size_t SnapToBoundary(std::string_view text, size_t at) {
  if (at >= text.size()) return text.size();
  // Walk from a point known to be a boundary; texts edited here are short.
  size_t boundary = 0;
  // `next` runs one code point ahead of `boundary`. With a one-byte character, then a two-byte
  // one, and `at` 2, `next` goes 1, then 3, which is past `at`, so the result is 1.
  for (size_t next = 0; next <= at; boundary = next) {
    if (next == text.size()) return next;
    Decode(text, next);
    if (next > at) break;
  }
  return boundary;
}

namespace {

Host* MeasuringHost() {
  Host* host = CurrentHost();
  VORTELLO_CHECK(host, "the toolkit measures text through its host: install one with gui::SetHost (the engine does)");
  return host;
}

}  // namespace

int ResolvedFontSize(const Style& style) { return style.fontSize > 0 ? style.fontSize : DEFAULT_FONT_SIZE; }

Metrics Metrics::Of(const Style& style) {
  Metrics metrics;
  metrics.font = style.font;
  metrics.fontSize = ResolvedFontSize(style);
  metrics.lineHeight = MeasuringHost() ? MeasuringHost()->LineHeight(metrics.font, metrics.fontSize) : 0.0f;
  return metrics;
}

float Metrics::Advance(char32_t codePoint) const {
  return MeasuringHost() ? MeasuringHost()->Advance(font, fontSize, codePoint) : 0.0f;
}

float Metrics::Width(std::string_view text) const {
  float width = 0.0f;
  for (size_t at = 0; at < text.size();) width += Advance(Decode(text, at));
  return width;
}

void BreakLines(std::string_view text, const Metrics& metrics, bool wrap, float width, std::vector<Line>& out) {
  out.clear();
  size_t lineStart = 0;
  float x = 0.0f;
  // The last run of spaces on the current line, where it may wrap.
  size_t spacesBegin = std::string_view::npos;
  size_t spacesEnd = 0;
  float widthBeforeSpaces = 0.0f;
  bool previousWasSpace = false;
  for (size_t at = 0; at < text.size();) {
    size_t start = at;
    char32_t codePoint = Decode(text, at);
    if (codePoint == U'\n') {
      // The newline byte lies in neither line, and a text ending in one gets a last empty line.
      out.push_back({lineStart, start, x});
      lineStart = at, x = 0.0f, spacesBegin = std::string_view::npos, previousWasSpace = false;
      continue;
    }
    bool space = codePoint == U' ';
    float advance = metrics.Advance(codePoint);
    // A space never starts a wrap, so spaces may run past the width. Requiring `start > lineStart`
    // puts at least one code point on each wrapped line; without it, a code point wider than
    // `width` would be retried forever.
    if (wrap && !space && start > lineStart && x + advance > width) {
      if (spacesBegin != std::string_view::npos) {
        out.push_back({lineStart, spacesBegin, widthBeforeSpaces});
        lineStart = spacesEnd;
        x = metrics.Width(text.substr(lineStart, start - lineStart));
      } else {
        out.push_back({lineStart, start, x});
        lineStart = start, x = 0.0f;
      }
      // The old run of spaces lies before the new line, so keeping it would let a later wrap end a
      // line before its beginning.
      spacesBegin = std::string_view::npos, previousWasSpace = false;
      // The code point goes again, onto the new line.
      at = start;
      continue;
    }
    if (space) {
      // The first space of a run fixes where the line would end and its width; each further space
      // only moves the start of the next line.
      if (!previousWasSpace) spacesBegin = start, widthBeforeSpaces = x;
      spacesEnd = at;
    }
    previousWasSpace = space;
    x += advance;
  }
  out.push_back({lineStart, text.size(), x});
}

Rect ContentBox(Rect rect, const Style& style) {
  const Edges& p = style.padding;
  // The content offset shifts the box without changing its size.
  return {rect.x + static_cast<float>(p.left) + style.contentOffset.x,
          rect.y + static_cast<float>(p.top) + style.contentOffset.y, rect.width - static_cast<float>(p.left + p.right),
          rect.height - static_cast<float>(p.top + p.bottom)};
}

void Place(std::string_view text, const Style& style, const Metrics& metrics, Rect box, std::vector<PlacedLine>& out) {
  std::vector<Line>& lines = detail::Ctx().scratchLines;
  BreakLines(text, metrics, style.wordWrap, box.width, lines);
  // Alignment values count through three columns, row by row: 5 gives column 2 and row 1, which is
  // right and middle.
  int column = static_cast<int>(style.alignment) % 3;
  int row = static_cast<int>(style.alignment) / 3;
  float blockHeight = metrics.lineHeight * static_cast<float>(lines.size());
  float top = box.y;
  // A block taller than the box overflows equally above and below: two lines of 20 in a height of
  // 30 start 5 above it.
  if (row == 1) top += (box.height - blockHeight) * 0.5f;
  if (row == 2) top += box.height - blockHeight;
  out.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    float left = box.x;
    if (column == 1) left += (box.width - lines[i].width) * 0.5f;
    if (column == 2) left += box.width - lines[i].width;
    out.push_back(
        {lines[i], {left, top + metrics.lineHeight * static_cast<float>(i), lines[i].width, metrics.lineHeight}});
  }
}

}  // namespace gui::text

namespace gui {

Vec2 CalcSize(std::string_view text, const Style& style) {
  text::Metrics metrics = text::Metrics::Of(style);
  std::vector<text::Line>& lines = detail::Ctx().scratchLines;
  text::BreakLines(text, metrics, false, 0.0f, lines);
  float width = 0.0f;
  for (const text::Line& line : lines) width = std::max(width, line.width);
  return {width + static_cast<float>(style.padding.left + style.padding.right),
          metrics.lineHeight * static_cast<float>(lines.size()) +
              static_cast<float>(style.padding.top + style.padding.bottom)};
}

float CalcHeight(std::string_view text, const Style& style, float width) {
  text::Metrics metrics = text::Metrics::Of(style);
  std::vector<text::Line>& lines = detail::Ctx().scratchLines;
  // Padding comes off before breaking, as in ContentBox, so the line count matches what Place gets
  // for the same width.
  float contentWidth = width - static_cast<float>(style.padding.left + style.padding.right);
  text::BreakLines(text, metrics, style.wordWrap, contentWidth, lines);
  return metrics.lineHeight * static_cast<float>(lines.size()) +
         static_cast<float>(style.padding.top + style.padding.bottom);
}

}  // namespace gui
