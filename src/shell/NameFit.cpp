#include "shell/NameFit.h"

#include <algorithm>

#include "gui/Gui.h"
#include "gui/TextLayout.h"
#include "shell/WidthBand.h"

namespace {

// A name too wide for its plate shrinks down to this share of its full size, then is cut.
constexpr float SMALLEST_SHARE = 0.6f;
constexpr int MIN_NAME_FONT_SIZE = 9;
constexpr std::string_view ELLIPSIS = "\u2026";
// Any line of the font: a tall letter and a descender.
constexpr std::string_view LINE_SAMPLE = "Ag";

}  // namespace

// The style's size is the largest: first as tall as the rectangle allows, then smaller while
// the name is too wide, then the name cut with an ellipsis.
FittedName FitName(std::string_view name, const gui::Style& style, gui::Rect rect) {
  FittedName fitted{std::string(name), style};
  int& size = fitted.style.fontSize;
  size = style.fontSize > 0 ? style.fontSize : gui::DEFAULT_FONT_SIZE;
  // On a thumb's screen a name is never drawn under its least text.
  int least = std::max(MIN_NAME_FONT_SIZE, ThumbText());
  while (size > least && gui::CalcHeight(LINE_SAMPLE, fitted.style, rect.width) > rect.height) --size;
  int smallest = std::max(least, static_cast<int>(static_cast<float>(size) * SMALLEST_SHARE));
  auto fits = [&](std::string_view text) { return gui::CalcSize(text, fitted.style).x <= rect.width; };
  while (size > smallest && !fits(name)) --size;
  if (fits(name)) return fitted;
  for (size_t end = gui::text::PreviousBoundary(name, name.size()); end > 0;
       end = gui::text::PreviousBoundary(name, end)) {
    std::string_view kept = name.substr(0, end);
    kept = kept.substr(0, kept.find_last_not_of(' ') + 1);
    fitted.text = std::string(kept) + std::string(ELLIPSIS);
    if (fits(fitted.text)) return fitted;
  }
  fitted.text = std::string(ELLIPSIS);
  return fitted;
}
