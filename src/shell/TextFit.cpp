#include "shell/TextFit.h"

#include <algorithm>
#include <cmath>

#include "gui/Gui.h"
#include "gui/TextLayout.h"
#include "shell/WidthBand.h"

namespace {

constexpr std::string_view ELLIPSIS = "\u2026";
// How far into the top of a line's box a cover may reach before the line counts as under it, of
// the line's height: that part holds only the tips of capitals and accents, and a phone held
// sideways has always shown the box's buttons there, over a sentence of two lines.
constexpr float LINE_TOP_REACH = 0.25f;

bool Empty(const gui::Rect& r) { return r.width <= 0.0f || r.height <= 0.0f; }

bool Overlaps(const gui::Rect& a, const gui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The text as the toolkit draws it in `rect`: every line inside the rectangle, so that none is
// clipped, and none under a cover but for the top of its box.
bool DrawsClear(std::string_view text, const gui::Style& style, gui::Rect rect, const std::vector<gui::Rect>& covers) {
  std::vector<gui::text::PlacedLine> placed;
  gui::text::Place(text, style, gui::text::Metrics::Of(style), gui::text::ContentBox(rect, style), placed);
  for (const gui::text::PlacedLine& line : placed) {
    if (line.line.begin == line.line.end) continue;
    const gui::Rect& box = line.box;
    if (box.x < rect.x || box.y < rect.y || box.x + box.width > rect.x + rect.width ||
        box.y + box.height > rect.y + rect.height) {
      return false;
    }
    gui::Rect body{box.x, box.y + LINE_TOP_REACH * box.height, box.width, (1.0f - LINE_TOP_REACH) * box.height};
    if (std::any_of(covers.begin(), covers.end(), [&](const gui::Rect& c) { return !Empty(c) && Overlaps(body, c); }))
      return false;
  }
  return true;
}

// `style` with its padding grown so that the covers that reach into `rect` from above stand over
// no more than the top of its first line, and those from below clear of its last line.
gui::Style ClearOfCovers(const gui::Style& style, gui::Rect rect, const std::vector<gui::Rect>& covers) {
  gui::Style clear = style;
  float reach = LINE_TOP_REACH * gui::text::Metrics::Of(style).lineHeight;
  for (const gui::Rect& c : covers) {
    if (Empty(c) || !Overlaps(c, rect)) continue;
    if (c.Center().y < rect.Center().y) {
      clear.padding.top = std::max(clear.padding.top, static_cast<int>(std::ceil(c.y + c.height - rect.y - reach)));
    } else {
      clear.padding.bottom = std::max(clear.padding.bottom, static_cast<int>(std::ceil(rect.y + rect.height - c.y)));
    }
  }
  return clear;
}

}  // namespace

int LeastFittedFontSize() { return std::max(MIN_FITTED_FONT_SIZE, ThumbText()); }

gui::Style ShrinkToFit(const gui::Style& style, int smallest, const std::function<bool(const gui::Style&)>& fits) {
  gui::Style fitted = style;
  fitted.fontSize = gui::text::ResolvedFontSize(style);
  while (fitted.fontSize > smallest && !fits(fitted)) --fitted.fontSize;
  return fitted;
}

bool FitsWrapped(std::string_view text, const gui::Style& style, gui::Rect rect) {
  if (gui::CalcHeight(text, style, rect.width) > rect.height) return false;
  float width = rect.width - static_cast<float>(style.padding.left + style.padding.right);
  gui::Style bare = style;
  bare.padding = {};
  for (size_t start = 0; start < text.size();) {
    size_t end = std::min(text.find_first_of(" \n", start), text.size());
    if (end > start && gui::CalcSize(text.substr(start, end - start), bare).x > width) return false;
    start = end + 1;
  }
  return true;
}

std::string CutWithEllipsis(std::string_view text, size_t end, const std::function<bool(std::string_view)>& fits) {
  for (size_t at = std::min(end, text.size()); at > 0; at = gui::text::PreviousBoundary(text, at)) {
    std::string_view kept = text.substr(0, at);
    kept = kept.substr(0, kept.find_last_not_of(' ') + 1);
    std::string cut = std::string(kept) + std::string(ELLIPSIS);
    if (fits(cut)) return cut;
  }
  return std::string(ELLIPSIS);
}

FittedText FitWrapped(std::string_view text, const gui::Style& style, gui::Rect rect,
                      const std::vector<gui::Rect>& covers, float smallestShare) {
  if (DrawsClear(text, style, rect, covers)) return {std::string(text), style};
  auto fits = [&](std::string_view t, const gui::Style& s) {
    return FitsWrapped(t, ClearOfCovers(s, rect, covers), rect);
  };
  int size = gui::text::ResolvedFontSize(style);
  int smallest = std::max(LeastFittedFontSize(), static_cast<int>(static_cast<float>(size) * smallestShare));
  gui::Style least = style;
  least.fontSize = std::min(size, smallest);
  if (fits(text, least)) {
    gui::Style fitted = ShrinkToFit(style, smallest, [&](const gui::Style& s) { return fits(text, s); });
    return {std::string(text), ClearOfCovers(fitted, rect, covers)};
  }
  // Cut at the end of the lines the content has room for at the least size: nothing after them
  // could show, so a text of any length costs a few lines' tries.
  least = ClearOfCovers(least, rect, covers);
  gui::text::Metrics metrics = gui::text::Metrics::Of(least);
  gui::Rect content = gui::text::ContentBox(rect, least);
  std::vector<gui::text::Line> lines;
  gui::text::BreakLines(text, metrics, least.wordWrap, content.width, lines);
  size_t room =
      metrics.lineHeight > 0.0f ? static_cast<size_t>(std::max(0.0f, content.height) / metrics.lineHeight) : 0;
  size_t end = room == 0 ? 0 : lines[std::min(room, lines.size()) - 1].end;
  return {CutWithEllipsis(text, end, [&](std::string_view cut) { return FitsWrapped(cut, least, rect); }), least};
}

const FittedText& WrappedTextFit::Fit(std::string_view text, const gui::Style& style, gui::Rect rect,
                                      const std::vector<gui::Rect>& covers, float smallestShare) {
  if (!measured_ || !SameInputs(text, style, rect, covers, smallestShare)) {
    fitted_ = FitWrapped(text, style, rect, covers, smallestShare);
    measured_ = true;
    text_.assign(text);
    style_ = style;
    rect_ = rect;
    covers_ = covers;
    smallestShare_ = smallestShare;
  }
  // The style as given in this call (its colours and pictures), at the fitted size and padding.
  int size = fitted_.style.fontSize;
  gui::Edges padding = fitted_.style.padding;
  fitted_.style = style;
  fitted_.style.fontSize = size;
  fitted_.style.padding = padding;
  return fitted_;
}

bool WrappedTextFit::SameInputs(std::string_view text, const gui::Style& style, gui::Rect rect,
                                const std::vector<gui::Rect>& covers, float smallestShare) const {
  return text == text_ && rect == rect_ && covers == covers_ && smallestShare == smallestShare_ &&
         style.font == style_.font && style.fontSize == style_.fontSize && style.padding == style_.padding &&
         style.contentOffset == style_.contentOffset && style.alignment == style_.alignment &&
         style.wordWrap == style_.wordWrap;
}
